/*
 * Report stores the surface's size and density, from which the measuring functions answer.
 */
#include "Engine/Platform/Screen.h"

#include "Engine/Core/PerRun.h"

namespace Quillmarsh::inline Engine::Screen {
namespace {

Int2 s_size{1};
float s_dpi = 0;

}  // namespace

int Width()
{
    return s_size.x;
}

int Height()
{
    return s_size.y;
}

Vec2 Size()
{
    return s_size;
}

float Dpi()
{
    return s_dpi;
}

Rect SafeArea()
{
    return Rect::Between({0, 0}, Size());
}

Pacing& FramePacing()
{
    static PerRun<Pacing> s_pacing;
    return *s_pacing;
}

void Report(Int2 size, float dpi)
{
    // Each side is raised separately: 0 by 600 becomes 1 by 600.
    s_size = max(size, 1);
    s_dpi = dpi;
}

}  // namespace Quillmarsh::inline Engine::Screen

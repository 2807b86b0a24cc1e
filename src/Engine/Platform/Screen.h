#pragma once

#include "Engine/Core/Geometry.h"

/// The window's drawing surface, in pixels from the bottom left. It may change its size between frames.
namespace Quillmarsh::inline Engine::Screen {

/// At least 1.
int Width();
/// At least 1.
int Height();
Vec2 Size();
float Dpi();
/// The part that no notch or system bar covers.
Rect SafeArea();

/// How the host paces the frames; a benchmark lifts the limits.
struct Pacing {
    bool verticalSync = true;
    int targetFrameRate = 0;  ///< 0 sets no limit of its own.
    bool keepAwake = false;
};

Pacing& FramePacing();

/// For the window.
void Report(Int2 size, float dpi);

}  // namespace Quillmarsh::inline Engine::Screen

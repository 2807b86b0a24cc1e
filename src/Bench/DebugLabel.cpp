/*
 * Rebuilds an on-screen text every frame from the latest GPU and CPU times and a status line that
 * others set. The text object is made once, and its size and place are worked out afresh each
 * time, so they follow a screen that is turned or resized.
 */
#include "Bench/DebugLabel.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Graphics.h"

#include <fmt/core.h>

namespace Quillmarsh::Bench {
namespace {

constexpr Vec2 Inset{20, -20};  ///< Pixels from the safe area's top left corner.
// Shares of the screen.
constexpr Vec2 Box{0.8f, 0.2f};
// On a screen 1080 pixels high this gives 32.4, which is rounded to 32.
constexpr float FontSize = 0.03f;

}  // namespace

void DebugLabel::OnCreate()
{
    SceneObject& canvas = Object().AddChild("Debug canvas").Add<Canvas>().Object();
    _text = UiRect::Create(canvas, "Label").Object().Add<Text>();
    _text->wrap = true;
    _text->shadows = {{.color = Colors::Black, .offset = {2, -2}}};
}

void DebugLabel::LateUpdate()
{
    const FrameTiming timing = Graphics::Timing();
    _text->text = fmt::format("GPU {0:.2f} ms   CPU {1:.2f} ms\n{2}", timing.gpuMs, timing.cpuMs, status);
    _text->size = RoundToEven(Screen::Size().y * FontSize);

    const Rect safe = Screen::SafeArea();
    _text->Area().Place(Anchor::BottomLeft, Anchor::TopLeft, Vec2(safe.x, safe.Max().y) + Inset, Screen::Size() * Box);
}

}  // namespace Quillmarsh::Bench

// Turns the pointer, the fingers and the wheel into taps, long presses, drags and zooms.

#include "Demo/Controls/DemoPlayer.h"
#include "Demo/Controls/DragThreshold.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Walker/WalkBegun.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Screen.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float ZoomPerScroll = 0.999f;

// A drag within both of these may have been meant as a tap, and is logged.
constexpr float SlipSeconds = 0.5f;
constexpr float SlipPixels = 100;

}  // namespace

void DemoPlayer::HandleWheel()
{
    if (Input::Scroll() == 0 || !WalkBegun::Started()) return;
    // A factor below 1 narrows the view: a scroll of 100 gives about 0.9. Being a power, it makes
    // two scrolls of 50 equal to one of 100.
    const float factor = std::pow(ZoomPerScroll, Input::Scroll());
    if (ShelfOpen())
        shelf->Zoom(factor);
    else if (!finds->Busy())
        Zoom(_fov * factor);
    else
        finds->ZoomHeld(factor);
}

/// True when the fingers belong to a pinch, or to the end of one.
bool DemoPlayer::HandlePinch()
{
    const auto touches = Input::Touches();
    const bool zoomable = WalkBegun::Started() && (ShelfOpen() || finds->Holding() || !finds->Busy());
    if (touches.size() >= 2 && zoomable) {
        // At least one pixel, because the spread is divided by later.
        FollowPinch(std::max(distance(touches[0].position, touches[1].position), 1.0f));
        return true;
    }
    if (!_pinch && !_waitForRelease) return false;
    _pinch.reset();
    // When one finger of a pinch lifts, the other is ignored until it lifts too. The frame in
    // which it does still returns true, so its release never reaches `HandlePointer`.
    _waitForRelease = !touches.empty();
    return true;
}

void DemoPlayer::FollowPinch(float spread)
{
    if (!_pinch) _pinch = Pinch{.startDist = spread, .lastDist = spread, .startFov = _fov};
    // The first finger had begun a press, which must not end as a tap or a long press.
    _press.reset();

    // Last spread over new: fingers moving from 100 to 125 pixels apart give 0.8. The shelf and a
    // held find take such steps frame by frame.
    const float factor = std::exchange(_pinch->lastDist, spread) / spread;
    if (ShelfOpen()) {
        shelf->Zoom(factor);
    } else if (finds->Holding()) {
        finds->ZoomHeld(factor);
    } else {
        _yawVel = _pitchVel = 0;
        // Reckoned from the start of the pinch, not step by step, so that after running into a
        // zoom limit the view still matches the fingers. Twice the starting spread halves the
        // starting angle.
        Zoom(_pinch->startFov * _pinch->startDist / spread);
    }
}

void DemoPlayer::HandlePointer()
{
    const Vec2 position = Input::PointerPosition();
    if (Input::PointerPressed())
        _press = Press{position, position, Time::Unscaled(), Canvas::HitTest(position) != nullptr};
    if (!_press) return;

    // When frames are slow, a whole flick may arrive together with its release. It is no tap.
    const bool moving = Input::PointerHeld() || (!_press->dragging && position != _press->lastPos);
    if (moving && !_press->overUI) FollowPress(*_press, position);
    // `_press` is emptied before the press is handled, so whatever the tap sets off finds no press
    // in progress.
    if (Input::PointerReleased()) EndPress(*std::exchange(_press, std::nullopt), position);
}

void DemoPlayer::FollowPress(Press& press, Vec2 position)
{
    // Once a drag, always a drag, even if the finger returns to where it went down.
    press.dragging |= distance(position, press.downPos) > DragThreshold();
    // `lastPos` moves along before the threshold is passed too, so the drag starts without a jump
    // by the distance already covered.
    const Vec2 moved = position - std::exchange(press.lastPos, position);
    if (press.dragging) {
        Drag(moved);
        return;
    }

    const bool due = !press.longFired && Time::Unscaled() - press.downTime >= LongPress;
    if (due && WalkBegun::Started() && !finds->Busy() && !ShelfOpen()) {
        Stop();
        press.longFired = true;
        LongPressed(position);
    }
}

void DemoPlayer::EndPress(const Press& press, Vec2 position)
{
    const float held = Time::Unscaled() - press.downTime;
    const float travel = distance(position, press.downPos);
    // Opens the log entry that one of the branches below completes. A long drag completes none,
    // and the next `Begin` replaces its entry.
    _tapLog.Begin(position, held, travel);

    if (press.overUI) {
        const Graphic* under = Canvas::HitTest(position);
        LogTap("ui", under ? under->Object().name : "");
    } else if (press.longFired) {
        LogTapWithNearest("long_press", position);
    } else if (press.dragging) {
        if (held < SlipSeconds && travel < SlipPixels) LogTapWithNearest("drag", position);
    } else if (held >= TapTime) {
        // Reached by a press of 0.4 to 0.6 seconds, and by a longer one for which no long press
        // was allowed.
        LogTapWithNearest("too_long", position);
    } else {
        Tap(position);
    }
}

void DemoPlayer::Drag(Vec2 delta)
{
    if (!WalkBegun::Started()) return;
    if (ShelfOpen())
        shelf->Drag(delta);
    else if (finds->Holding())
        finds->RotateHeld(delta);
    else
        TurnView(delta);
}

}  // namespace Quillmarsh::Demo

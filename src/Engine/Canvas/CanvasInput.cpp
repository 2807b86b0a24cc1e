/*
 * Turns each frame's input into calls on controls. Keystrokes go to the focused control first,
 * then the pointer is followed, so a press moves the focus only after the frame's keystrokes are
 * delivered. The hovered, pressed and focused controls are remembered between frames, and each is
 * swapped before the control is told.
 */
#include "Engine/Canvas/CanvasInput.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::inline Engine {
namespace {

Control* ControlUnder(Vec2 screenPoint)
{
    // Only the topmost hit target counts: one without a control, or whose control does not answer,
    // still shields what lies beneath it.
    const Graphic* hit = Canvas::HitTest(screenPoint);
    Control* control = hit ? hit->Object().GetInParents<Control>() : nullptr;
    return control && control->Interactable() ? control : nullptr;
}

}  // namespace

void CanvasInput::Focus(Control* control)
{
    auto* input = Scene::First<CanvasInput>();
    if (!input || input->_focused.Get() == control) return;
    if (const Ref<Control> former = std::exchange(input->_focused, control)) former->OnFocus(false);
    if (control) control->OnFocus(true);
}

void CanvasInput::Update()
{
    if (_focused && !_focused->Interactable()) Focus(nullptr);
    DeliverKeystrokes();
    FollowPointer();
}

void CanvasInput::FollowPointer()
{
    const Vec2 pointer = Input::PointerPosition();
    const bool moved = std::exchange(_pointer, pointer) != pointer;
    // A resting pointer with nothing pressed skips the hit test, so the hover stays as it was even
    // if the controls beneath it move.
    if (!moved && !_pressed && !Input::PointerPressed()) return;

    Control* under = ControlUnder(pointer);
    if (Input::PointerPressed()) {
        _byTouch = !Input::Touches().empty();
        _pressed = under;
        Focus(under);
        if (under) under->OnPress(pointer);
    } else if (Input::PointerHeld()) {
        // The pressed control keeps getting the drag after the pointer has left it.
        if (_pressed) _pressed->OnDrag(pointer);
    } else if (const Ref<Control> released = std::exchange(_pressed, nullptr)) {
        // `under` is null for a control that has stopped answering since the press, so its release
        // counts as outside.
        released->OnRelease(released.Get() == under);
    }
    // A finger that has been lifted is over nothing.
    Hover(_byTouch && Input::PointerReleased() ? nullptr : under);
}

void CanvasInput::Hover(Control* control)
{
    if (_hovered.Get() == control) return;
    if (const Ref<Control> former = std::exchange(_hovered, control)) former->OnHover(false);
    if (control) control->OnHover(true);
}

void CanvasInput::DeliverKeystrokes()
{
    // The focus is checked for each keystroke, since answering one may move it.
    for (const Input::Keystroke& keystroke : Input::Keystrokes())
        if (_focused) _focused->OnKeystroke(keystroke);
}

}  // namespace Quillmarsh::inline Engine

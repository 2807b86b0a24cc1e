#pragma once

#include "Engine/Platform/Input.h"
#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::inline Engine {

/// Answers the pointer when that meets a hit target on its object or below it. `CanvasInput` calls it.
class Control : public Component {
public:
    /// Enabled, and in no fade group that has switched its controls off.
    bool Interactable() const;

protected:
    friend class CanvasInput;

    virtual void OnHover(bool /*over*/) {}
    virtual void OnPress(Vec2 /*screenPoint*/) {}
    /// Every frame between the press and the release.
    virtual void OnDrag(Vec2 /*screenPoint*/) {}
    /// `inside` when the pointer was let go over this control.
    virtual void OnRelease(bool /*inside*/) {}
    /// A control has the focus from a press on it until a press elsewhere, and gets the keystrokes meanwhile.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnKeystroke(const Input::Keystroke& /*keystroke*/) {}
};

}  // namespace Quillmarsh::inline Engine

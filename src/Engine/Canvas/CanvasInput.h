#pragma once

#include "Engine/Canvas/Control.h"

namespace Quillmarsh::inline Engine {

/// The input event system: hands the pointer and the keystrokes to the controls of the overlays. A scene with
/// controls needs one.
class CanvasInput : public Component {
public:
    /// Gives a control the focus, or with null takes it from the one that has it.
    static void Focus(Control* control);

private:
    void Update() override;
    void FollowPointer();
    void Hover(Control* control);
    void DeliverKeystrokes();

    Ref<Control> _hovered;
    Ref<Control> _pressed;
    Ref<Control> _focused;
    Vec2 _pointer{0};
    bool _byTouch = false;
};

}  // namespace Quillmarsh::inline Engine

#pragma once

#include "Engine/Canvas/Control.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Signal.h"

namespace Quillmarsh::inline Engine {

/// Is clicked by a press and a release on it, and tints its object's graphic to show its state.
class Button : public Control {
public:
    Signal<> OnClick;

    Color highlightedTint{0.96f, 0.96f, 0.96f, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    float fadeSeconds = 0.1f;  ///< From one tint to the next.

private:
    void Update() override;
    void OnDisable() override;
    void OnHover(bool over) override;
    void OnPress(Vec2 screenPoint) override;
    void OnRelease(bool inside) override;

    bool _hovered = false;
    bool _pressed = false;
    float _highlight = 0;  ///< How far each tint has come in, 0 to 1.
    float _press = 0;
};

}  // namespace Quillmarsh::inline Engine

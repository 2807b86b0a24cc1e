/*
 * Input events only set flags here; `Update` eases two amounts towards them and blends the tints,
 * the pressed one over the highlight.
 */
#include "Engine/Canvas/Button.h"

#include "Engine/Canvas/Graphic.h"
#include "Engine/Core/Time.h"

namespace Quillmarsh::inline Engine {

void Button::Update()
{
    // Once both tints have faded out, the graphic is left alone.
    if (!_hovered && !_pressed && _highlight == 0 && _press == 0) return;
    // Unscaled, so the fade keeps its pace when game time is slowed or stopped.
    const float step = Time::UnscaledDelta() / fadeSeconds;
    _highlight = MoveTowards(_highlight, _hovered && Interactable() ? 1 : 0, step);
    _press = MoveTowards(_press, _pressed ? 1 : 0, step);
    if (auto* face = Object().Get<Graphic>())
        face->tint = Lerp(Lerp(Colors::White, highlightedTint, _highlight), pressedTint, _press);
}

void Button::OnDisable()
{
    _hovered = _pressed = false;
}

void Button::OnHover(bool over)
{
    _hovered = over;
}

void Button::OnPress(Vec2 /*screenPoint*/)
{
    _pressed = true;
}

void Button::OnRelease(bool inside)
{
    _pressed = false;
    if (inside) OnClick();
}

}  // namespace Quillmarsh::inline Engine

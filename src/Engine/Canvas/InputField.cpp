#include "Engine/Canvas/InputField.h"

#include "Engine/Canvas/CanvasInput.h"
#include "Engine/Canvas/Picture.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Time.h"

namespace Quillmarsh::inline Engine {
namespace {

constexpr float BlinkSeconds = 1.1f;
constexpr float CaretWidth = 1.5f;
constexpr float CaretEms = 1.15f;
constexpr float SelectionAlpha = 0.12f;

Picture& AddMark(Text& label, std::string name, float alpha)
{
    auto& mark = UiRect::Create(label.Object(), std::move(name)).Object().Add<Picture>(label.color.WithAlpha(alpha));
    mark.SetEnabled(false);
    return mark;
}

}  // namespace

InputField::InputField(Text& label, Text& placeholder)
    : _label(label),
      _placeholder(placeholder),
      _caret(AddMark(label, "Caret", 1)),
      _selection(AddMark(label, "Selection", SelectionAlpha))
{
    label.wrap = false;
    label.scroll = 0;
}

void InputField::SetValue(std::string_view line)
{
    _editor.SetValue(line);
    Show();
}

void InputField::BeginEditing()
{
    CanvasInput::Focus(this);
}

void InputField::Update()
{
    const bool selecting = _editor.SelectionBegin() != _editor.SelectionEnd();
    _caret->SetEnabled(_editing && !selecting && Fract((Time::Unscaled() - _blinkStart) / BlinkSeconds) < 0.5f);
    _selection->SetEnabled(_editing && selecting);
}

void InputField::OnDisable()
{
    if (!_editing) return;
    CanvasInput::Focus(nullptr);
    OnFocus(false);  // in case the event system has gone first
}

void InputField::OnPress(Vec2 screenPoint)
{
    _dragPoint = screenPoint;
    _editor.MoveCaret(PlaceUnder(screenPoint), false);
    Show();
}

void InputField::OnDrag(Vec2 screenPoint)
{
    if (std::exchange(_dragPoint, screenPoint) == screenPoint) return;
    _editor.MoveCaret(PlaceUnder(screenPoint), true);
    Show();
}

void InputField::OnFocus(bool focused)
{
    if (std::exchange(_editing, focused) == focused) return;
    Input::SetTyping(focused);
    if (focused) {
        _before = Value();
        ShowCaretAndSelection();
    } else {
        Show();
        OnEndEdit(Value());
    }
}

void InputField::OnKeystroke(const Input::Keystroke& keystroke)
{
    if (const auto* typed = std::get_if<InputEvents::Text>(&keystroke)) {
        _editor.Insert(typed->text);
    } else if (const auto key = std::get<InputEvents::Key>(keystroke);
               key.key == EditKey::Enter || key.key == EditKey::Escape) {
        if (key.key == EditKey::Escape) _editor.SetValue(_before);
        CanvasInput::Focus(nullptr);
    } else {
        _editor.Press(key);
    }
    Show();
}

int InputField::PlaceUnder(Vec2 screenPoint) const
{
    const UiRect& area = _label->Area();
    const float fromLeft = area.ScreenToLocal(screenPoint).x + area.Frame().LocalSize().x * area.pivot.x;
    return _label->Layout().CharacterAt(fromLeft + _label->scroll.value_or(0));
}

void InputField::Show()
{
    _label->text = Value();
    _placeholder->SetEnabled(_label->text.empty());
    if (_editing)
        ShowCaretAndSelection();
    else
        _label->scroll = 0;
}

void InputField::ShowCaretAndSelection()
{
    const TextLayout& layout = _label->Layout();
    const float room = _label->Area().Frame().LocalSize().x;
    const float caret = layout.OffsetOf(_editor.Caret());
    const float farthest = std::max(layout.OffsetOf(layout.characters) - room, 0.0f);
    const float scroll = Clamp(Clamp(_label->scroll.value_or(0), caret - room, caret), 0, farthest);
    _label->scroll = scroll;

    const float height = layout.size * CaretEms;
    const float from = Clamp(layout.OffsetOf(_editor.SelectionBegin()) - scroll, 0, room);
    const float to = Clamp(layout.OffsetOf(_editor.SelectionEnd()) - scroll, 0, room);
    _caret->Area().Place(Anchor::MiddleLeft, Anchor::Centre, {caret - scroll, 0}, {CaretWidth, height});
    _selection->Area().Place(Anchor::MiddleLeft, Anchor::MiddleLeft, {from, 0}, {to - from, height});
    _blinkStart = Time::Unscaled();
}

}  // namespace Quillmarsh::inline Engine

/*
 * Joins pointer, focus, keyboard and input method to one LineEditor, and draws its state through a
 * label and marks. A handler changes the editor or the composition and then calls Show, which
 * writes the label's text before its layout is measured to place the caret, selection and
 * underline. Update switches those marks on and off, reports the caret's area, and holds an idle
 * line at its start. Editing begins and ends in OnFocus alone, whoever asked for it.
 */
#include "Engine/Canvas/InputField.h"

#include "Engine/Canvas/CanvasInput.h"
#include "Engine/Canvas/Picture.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Time.h"

namespace Quillmarsh::inline Engine {
namespace {

// One whole blink: the caret is lit for the first 0.55 s and dark for the rest.
constexpr float BlinkSeconds = 1.1f;
constexpr float CaretWidth = 1.5f;
constexpr float CaretEms = 1.15f;
constexpr float SelectionAlpha = 0.12f;
constexpr float UnderlineWidth = 1;

}  // namespace

InputField::InputField(Text& label, Text& placeholder)
    : _label(label),
      _placeholder(placeholder),
      _caret(LineMarks::Mark(label, "Caret", label.color.WithAlpha(1))),
      _selection(label, "Selection", label.color.WithAlpha(SelectionAlpha)),
      _underline(label, "Underline", label.color.WithAlpha(1))
{
    // Places and scrolling are measured along a single line, so the label must not fold it.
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
    const bool composing = !_composing.empty();
    // A composition stands where the selection was, so the selection's mark and the underline are
    // never on together; the caret blinks beside the underline but not beside a selection.
    const bool selecting = !composing && _editor.SelectionBegin() != _editor.SelectionEnd();
    _caret->SetEnabled(_editing && !selecting && Fract((Time::Unscaled() - _blinkStart) / BlinkSeconds) < 0.5f);
    _selection.SetEnabled(_editing && selecting);
    _underline.SetEnabled(_editing && composing);
    // The field may move on the screen, its caret along with it, or change its width.
    if (_editing)
        Input::SetTypingArea(_caret->Area().OnScreen());
    else
        ShowStart();
}

void InputField::OnDisable()
{
    if (!_editing) return;
    // If this already reaches OnFocus, the call below returns at its first line, so OnEndEdit is
    // raised once.
    CanvasInput::Focus(nullptr);
    OnFocus(false);  // in case the event system has gone first
}

void InputField::OnPress(Vec2 screenPoint)
{
    // Show may scroll the line under a resting pointer; OnDrag ignores this same point, so a press
    // without movement selects nothing.
    _dragPoint = screenPoint;
    if (!_composing.empty()) {
        _composing.clear();
        Show();  // the place is looked for in the line without it
    }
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
        _composing.clear();
        Show();
        OnEndEdit(Value());
    }
}

void InputField::OnKeystroke(const Input::Keystroke& keystroke)
{
    if (const auto* typed = std::get_if<InputEvents::Text>(&keystroke)) {
        _composing.clear();
        _editor.Insert(typed->text);
    } else if (const auto* composition = std::get_if<InputEvents::Composition>(&keystroke)) {
        Compose(*composition);
    } else if (!_composing.empty()) {
        return;  // the input method's own keys, to edit what it composes
    } else if (const auto key = std::get<InputEvents::Key>(keystroke);
               key.key == EditKey::Enter || key.key == EditKey::Escape) {
        // Put back before the focus goes, so that OnEndEdit carries the old text.
        if (key.key == EditKey::Escape) _editor.SetValue(_before);
        CanvasInput::Focus(nullptr);
    } else {
        _editor.Press(key, _label->Layout());
    }
    Show();
}

int InputField::PlaceUnder(Vec2 screenPoint) const
{
    const UiRect& area = _label->Area();
    // From the pivot to the left edge: in a field 200 wide with its pivot at 0.5, a local x of -30
    // is 70 from the left, and a scroll of 40 makes it 110 along the line.
    const float fromLeft = area.ScreenToLocal(screenPoint).x + area.Frame().LocalSize().x * area.pivot.x;
    return _label->Layout().CharacterAt(fromLeft + _label->scroll.value_or(0), _editor.Places());
}

void InputField::Compose(const InputEvents::Composition& composition)
{
    _composing = LineEditor::Printable(composition.text);
    // Printable may have dropped characters that the method counted, so a cursor of 5 in 3
    // remaining characters becomes 3.
    _composingCaret = std::clamp(composition.cursor, 0, static_cast<int>(_composing.size()));
}

void InputField::Show()
{
    _label->text = _composing.empty() ? Value() : _editor.ValueWith(_composing);
    _placeholder->SetEnabled(_label->text.empty());
    if (_editing)
        ShowCaretAndSelection();
    else
        ShowStart();
}

void InputField::ShowStart()
{
    // A line that reads from right to left starts at its right end, which stands where the room ends.
    const TextLayout& layout = _label->Layout();
    const float room = _label->Area().Frame().LocalSize().x;
    const bool rightToLeft = layout.lines.front().rightToLeft;
    _label->scroll = rightToLeft ? std::max(layout.Extent().x - room, 0.0f) : 0;
}

void InputField::ShowCaretAndSelection()
{
    // Places in the line as shown, where the composition stands in place of the selection.
    const int composed = static_cast<int>(_composing.size());
    const int begin = _editor.SelectionBegin();
    // With 3 to 5 selected and four characters composed, the label holds these at 3 to 7: the old
    // end means nothing there, and a composing caret of 2 stands at 5.
    const int end = composed > 0 ? begin : _editor.SelectionEnd();
    const int place = composed > 0 ? begin + _composingCaret : _editor.Caret();

    const TextLayout& layout = _label->Layout();
    const float room = _label->Area().Frame().LocalSize().x;
    const float caret = layout.CaretAt(place);
    const float farthest = std::max(layout.Extent().x - room, 0.0f);
    // Moves no further than it must to show the caret, and leaves no gap after the line's end.
    // With a room of 200, an extent of 360 and the caret at 350, a scroll of 0 becomes 150; if the
    // line then shrinks to 260 with the caret at its end, 150 becomes 60.
    const float scroll = Clamp(Clamp(_label->scroll.value_or(0), caret - room, caret), 0, farthest);
    _label->scroll = scroll;

    const float height = layout.size * CaretEms;
    _caret->Area().Place(Anchor::MiddleLeft, Anchor::Centre, {caret - scroll, 0}, {CaretWidth, height});
    _selection.Show(layout.Covering(begin, end), scroll, room, {.pivot = Anchor::MiddleLeft, .height = height});
    _underline.Show(layout.Covering(begin, begin + composed), scroll, room,
                    {.pivot = Anchor::BottomLeft, .y = -height / 2, .height = UnderlineWidth});
    // Each change starts the blink afresh, so the caret stays lit while the player types or moves
    // it.
    _blinkStart = Time::Unscaled();
}

}  // namespace Quillmarsh::inline Engine

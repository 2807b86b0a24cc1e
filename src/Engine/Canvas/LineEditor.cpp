/*
 * Holds a line as code points, with the places between whole characters beside it. Each edit
 * follows one order: change the characters, call Changed to find the places anew, then call
 * MoveCaret, which settles the caret on one of them. The selection is whatever lies between caret
 * and anchor, so erasing a character is done by moving the anchor across it and erasing the
 * selection.
 */
#include "Engine/Canvas/LineEditor.h"

#include "Engine/Canvas/TextLayout.h"
#include "Engine/Core/TextBreaks.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Platform/Device.h"

namespace Quillmarsh::inline Engine {
namespace {

bool IsControl(char32_t character)
{
    return character < U' ' || (character >= U'\x7f' && character <= U'\x9f');
}

}  // namespace

std::u32string LineEditor::Printable(std::string_view text)
{
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, IsControl);
    return characters;
}

std::string LineEditor::Value() const
{
    return Utf8::Encode(_characters);
}

// Neither the filter nor the limit applies here, so the line may be longer than characterLimit.
void LineEditor::SetValue(std::string_view line)
{
    _characters = Printable(line);
    Changed();
    MoveCaret(Length(), false);
}

std::string LineEditor::ValueWith(std::u32string_view characters) const
{
    std::u32string line = _characters;
    line.replace(SelectionBegin(), SelectionEnd() - SelectionBegin(), characters);
    return Utf8::Encode(line);
}

void LineEditor::MoveCaret(int place, bool selecting)
{
    // Rounds forward: with places 0, 2 and 3, a request for 1 gives 2.
    const auto whole = std::ranges::lower_bound(_places, std::clamp(place, 0, Length()));
    _caret = whole == _places.end() ? Length() : *whole;
    if (!selecting) _anchor = _caret;
}

void LineEditor::Insert(std::string_view text)
{
    std::u32string taken;
    // Control characters are judged after the filter, so a filter may turn a pasted line break
    // into a space and have it kept.
    for (const char32_t typed : Utf8::Decode(text))
        if (const std::optional<char32_t> character = filter ? filter(typed) : typed;
            character && !IsControl(*character))
            taken += *character;
    // When everything is refused, the selection stays.
    if (taken.empty()) return;

    // Comes before the limit is worked out, so that the replaced characters leave their room to
    // the new ones.
    EraseSelection();
    // The inner min keeps the unsigned subtraction from wrapping: 12 characters under a limit of
    // 10 leave room for 0.
    taken.resize(WholeCharactersWithin(taken, characterLimit - std::min(characterLimit, _characters.size())));
    _characters.insert(_caret, taken);
    Changed();
    // A letter typed before a lone mark joins with it, and the caret then lands after both.
    MoveCaret(_caret + static_cast<int>(taken.size()), false);
}

void LineEditor::Press(InputEvents::Key key, const TextLayout& line)
{
    switch (key.key) {
    case EditKey::Backspace: EraseBackward(); break;
    case EditKey::Delete: EraseForward(); break;
    case EditKey::Left: Step(-1, key.shift, line); break;
    case EditKey::Right: Step(1, key.shift, line); break;
    case EditKey::Home: MoveCaret(0, key.shift); break;
    case EditKey::End: MoveCaret(Length(), key.shift); break;
    case EditKey::SelectAll:
        MoveCaret(0, false);
        MoveCaret(Length(), true);
        break;
    case EditKey::Copy: CopySelection(); break;
    case EditKey::Cut:
        CopySelection();
        EraseSelection();
        break;
    case EditKey::Paste: Insert(Device::Clipboard()); break;
    case EditKey::Enter:
    case EditKey::Escape: break;
    }
}

void LineEditor::Step(int direction, bool selecting, const TextLayout& line)
{
    if (HasSelection() && !selecting) {
        // To the end of the selection that stands on that side.
        const int begin = SelectionBegin(), end = SelectionEnd();
        const bool endIsLeft = line.CaretAt(end) < line.CaretAt(begin);
        // With 2 to 5 selected in left-to-right text, the end is on the right, so ← goes to 2 and
        // → to 5; where the end is drawn on the left, they swap.
        MoveCaret(endIsLeft == (direction < 0) ? end : begin, false);
    } else {
        MoveCaret(line.PlaceBeside(_caret, direction, _places), selecting);
    }
}

void LineEditor::EraseBackward()
{
    if (!HasSelection()) {
        const int before = PlaceBefore(_caret);
        // For "e" and a combining accent with the caret at 2, the anchor goes to 1 and the accent
        // alone is erased. The length test comes first because at the line's start there is no
        // character before the caret to read.
        const bool marked =
            _caret - before > 1 && Utf8::IsLetter(_characters[before]) && Utf8::IsMark(_characters[_caret - 1]);
        _anchor = marked ? _caret - 1 : before;
    }
    EraseSelection();
}

void LineEditor::EraseForward()
{
    // At the line's end the anchor stays on the caret, and nothing is erased.
    if (!HasSelection()) _anchor = PlaceAfter(_caret);
    EraseSelection();
}

void LineEditor::EraseSelection()
{
    if (!HasSelection()) return;
    const int begin = SelectionBegin();
    _characters.erase(begin, SelectionEnd() - begin);
    Changed();
    MoveCaret(begin, false);
}

void LineEditor::CopySelection() const
{
    // Without a selection the clipboard keeps what it had.
    if (HasSelection())
        Device::SetClipboard(Utf8::Encode(_characters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin())));
}

int LineEditor::PlaceBefore(int place) const
{
    const auto after = std::ranges::lower_bound(_places, place);
    return after == _places.begin() ? place : *std::prev(after);
}

int LineEditor::PlaceAfter(int place) const
{
    const auto after = std::ranges::upper_bound(_places, place);
    return after == _places.end() ? place : *after;
}

void LineEditor::Changed()
{
    _places = CharacterBoundaries(_characters);
}

}  // namespace Quillmarsh::inline Engine

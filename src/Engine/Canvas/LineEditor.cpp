#include "Engine/Canvas/LineEditor.h"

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

void LineEditor::SetValue(std::string_view line)
{
    _characters = Printable(line);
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
    _caret = std::clamp(place, 0, Length());
    if (!selecting) _anchor = _caret;
}

void LineEditor::Insert(std::string_view text)
{
    for (const char32_t typed : Utf8::Decode(text)) {
        const std::optional<char32_t> taken = filter ? filter(typed) : typed;
        if (!taken || IsControl(*taken)) continue;
        EraseSelection();
        if (_characters.size() >= characterLimit) return;
        _characters.insert(_caret, 1, *taken);
        MoveCaret(_caret + 1, false);
    }
}

void LineEditor::Press(InputEvents::Key key)
{
    switch (key.key) {
    case EditKey::Backspace: Erase(-1); break;
    case EditKey::Delete: Erase(1); break;
    case EditKey::Left: Step(-1, key.shift); break;
    case EditKey::Right: Step(1, key.shift); break;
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

void LineEditor::Step(int direction, bool selecting)
{
    if (HasSelection() && !selecting)
        MoveCaret(direction < 0 ? SelectionBegin() : SelectionEnd(), false);
    else
        MoveCaret(_caret + direction, selecting);
}

void LineEditor::Erase(int direction)
{
    if (!HasSelection()) Step(direction, true);
    EraseSelection();
}

void LineEditor::EraseSelection()
{
    _characters.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    MoveCaret(SelectionBegin(), false);
}

void LineEditor::CopySelection() const
{
    if (HasSelection())
        Device::SetClipboard(Utf8::Encode(_characters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin())));
}

}  // namespace Quillmarsh::inline Engine

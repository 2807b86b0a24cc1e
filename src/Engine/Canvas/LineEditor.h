#pragma once

#include "Engine/Platform/Input.h"

#include <functional>
#include <optional>

namespace Quillmarsh::inline Engine {

struct TextLayout;

/// One line of text with a caret and a selection. Places are the gaps between characters, from 0 to the length; the
/// caret and the selection's ends only ever stand between whole characters as the reader sees them, never between a
/// letter and its marks or inside an emoji sequence.
///
/// ← and → move across the line as it is drawn, so in text that reads from right to left ← goes on towards its end.
/// Backspace takes the whole character before the caret, except that from a letter with marks it takes the last mark
/// alone, so that a wrong accent or vowel sign can be put right.
class LineEditor {
public:
    /// Gives the character to take in place of a typed or pasted one, or none to refuse it.
    using Filter = std::function<std::optional<char32_t>(char32_t)>;

    /// For what is typed or pasted, which stops before the first whole character that would pass it.
    std::size_t characterLimit = 256;
    Filter filter;

    /// The characters of a text but its control characters, which a line cannot hold.
    static std::u32string Printable(std::string_view text);

    std::string Value() const;
    /// Takes a line as it is, and puts the caret at its end.
    void SetValue(std::string_view line);
    /// The line as it would read with `characters` in place of the selection; the line stays as it is.
    std::string ValueWith(std::u32string_view characters) const;

    int Caret() const { return _caret; }
    int SelectionBegin() const { return std::min(_caret, _anchor); }
    int SelectionEnd() const { return std::max(_caret, _anchor); }
    /// The places between whole characters, 0 and the length among them, in order.
    const std::vector<int>& Places() const { return _places; }
    /// To the first place between whole characters from `place` on. With `selecting`, the selection's other end stays
    /// where it is.
    void MoveCaret(int place, bool selecting);

    /// In place of the selection, as far as the filter and the limit allow. Control characters are left out.
    void Insert(std::string_view text);
    /// `line` is the line as drawn, across which the arrow keys move. Enter and Escape are not its business.
    void Press(InputEvents::Key key, const TextLayout& line);

private:
    int Length() const { return static_cast<int>(_characters.size()); }
    bool HasSelection() const { return _caret != _anchor; }
    /// `direction` is −1 for the left, 1 for the right, on screen.
    void Step(int direction, bool selecting, const TextLayout& line);
    void EraseBackward();
    void EraseForward();
    void EraseSelection();
    void CopySelection() const;
    /// The whole character before a place, or after it; the place itself at either end of the line.
    int PlaceBefore(int place) const;
    int PlaceAfter(int place) const;
    void Changed();

    std::u32string _characters;
    std::vector<int> _places{0};
    int _caret = 0;
    int _anchor = 0;
};

}  // namespace Quillmarsh::inline Engine

#pragma once

#include "Engine/Platform/Input.h"

#include <functional>
#include <optional>

namespace Quillmarsh::inline Engine {

/// One line of text with a caret and a selection. Places are the gaps between characters, from 0 to the length.
class LineEditor {
public:
    /// Gives the character to take in place of a typed or pasted one, or none to refuse it.
    using Filter = std::function<std::optional<char32_t>(char32_t)>;

    std::size_t characterLimit = 256;  ///< For what is typed or pasted.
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
    /// With `selecting`, the selection's other end stays where it is.
    void MoveCaret(int place, bool selecting);

    /// In place of the selection, as far as the filter and the limit allow. Control characters are left out.
    void Insert(std::string_view text);
    /// Enter and Escape are not its business.
    void Press(InputEvents::Key key);

private:
    int Length() const { return static_cast<int>(_characters.size()); }
    bool HasSelection() const { return _caret != _anchor; }
    void Step(int direction, bool selecting);
    void Erase(int direction);
    void EraseSelection();
    void CopySelection() const;

    std::u32string _characters;
    int _caret = 0;
    int _anchor = 0;
};

}  // namespace Quillmarsh::inline Engine

#pragma once

#include "Engine/Canvas/Text.h"

namespace Quillmarsh::Demo {

/// Letter-spaced text: one text element for each character, in a row in the middle of its rect.
class TrackedText : public Component {
public:
    /// More than fit across any screen. A name can come from the server, and each letter is an object.
    static constexpr std::size_t MaxLetters = 80;

    /// `tracking` is the gap between letters, as a share of the size.
    void Init(FontPtr font, int size, Color color, float tracking);

    const std::string& Value() const { return _text; }
    /// Makes the letters anew, unless the text is the same.
    void SetValue(std::string_view text);
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetShadows(std::vector<TextShadow> shadows);

private:
    void AddLetter(char32_t character, std::optional<char32_t> next);

    FontPtr _font;
    int _size = 0;
    Color _color;
    std::vector<TextShadow> _shadows;
    std::string _text;
};

}  // namespace Quillmarsh::Demo

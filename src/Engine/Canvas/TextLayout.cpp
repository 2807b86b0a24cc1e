#include "Engine/Canvas/TextLayout.h"

#include "Engine/Core/Utf8.h"

namespace Quillmarsh::inline Engine {
namespace {

constexpr std::size_t MostBytesPerCharacter = 4;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The characters to be set, with a space for each control character but the line feed.
std::u32string Printable(std::string_view text)
{
    std::u32string characters = Utf8::Decode(text.substr(0, TextLayout::MaxCharacters * MostBytesPerCharacter));
    characters.resize(std::min(characters.size(), TextLayout::MaxCharacters));
    std::ranges::replace_if(characters, [](char32_t c) { return c < U' ' && c != U'\n'; }, U' ');
    return characters;
}

/// Breaks a layout's glyphs into lines, at one size after another.
class LineBreaker {
public:
    LineBreaker(TextLayout& layout, std::u32string_view characters, const TextStyle& style, Vec2 room)
        : _layout(layout), _characters(characters), _style(style), _room(room)
    {}

    /// Whether the text fits the room at this size with every word whole.
    bool SetAt(int size)
    {
        _layout.size = std::max(size, 1);
        _layout.lineStep = _layout.font->LineHeight() * _style.lineSpacing * _layout.size;
        _layout.lines.clear();
        _brokeWord = false;
        for (std::size_t begin = 0; begin <= _layout.glyphs.size();)
            begin = TakeLine(begin);
        const Vec2 extent = _layout.Extent();
        return !_brokeWord && extent.x <= _room.x && extent.y <= _room.y;
    }

private:
    char32_t CharacterOf(std::size_t glyph) const { return _characters[_layout.glyphs[glyph].character]; }

    /// Adds the longest line from `begin` on that fits. Returns where the next begins, which after the last is
    /// past the end.
    std::size_t TakeLine(std::size_t begin)
    {
        const float limit = _style.wrap ? _room.x : Unlimited;
        TextLayout::Line line{begin, begin};
        TextLayout::Line wholeWords = line;
        std::size_t wordBegin = begin;
        for (; line.end < _layout.glyphs.size() && CharacterOf(line.end) != U'\n'; ++line.end) {
            const float width = line.width + _layout.glyphs[line.end].advance * _layout.size;
            if (CharacterOf(line.end) == U' ') {
                if (line.end > wordBegin) wholeWords = line;
                wordBegin = line.end + 1;
            } else if (width > limit && line.end > begin) {
                const bool oneWord = wholeWords.end == begin;
                _brokeWord = _brokeWord || oneWord;
                _layout.lines.push_back(oneWord ? line : wholeWords);
                return oneWord ? line.end : wordBegin;
            }
            line.width = width;
        }
        _layout.lines.push_back(line.width > limit && wordBegin == line.end ? wholeWords : line);
        return line.end + 1;
    }

    TextLayout& _layout;
    std::u32string_view _characters;
    const TextStyle& _style;
    Vec2 _room;
    bool _brokeWord = false;
};

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 room)
{
    const std::u32string characters = Printable(text);
    TextLayout layout{.font = style.font ? style.font : Font::BuiltIn()};
    layout.characters = static_cast<int>(characters.size());
    layout.glyphs = layout.font->Shape(characters);

    LineBreaker breaker(layout, characters, style, room);
    const BestFit sizes = style.bestFit.value_or(BestFit{style.size, style.size});
    int size = sizes.largest;
    while (!breaker.SetAt(size) && size > sizes.smallest)
        --size;
    while (style.truncate && layout.lines.size() > 1 && layout.Height() > room.y)
        layout.lines.pop_back();
    return layout;
}

float TextLayout::Height() const
{
    return (font->Ascent() + font->Descent()) * size + lineStep * (lines.size() - 1);
}

Vec2 TextLayout::Extent() const
{
    return {std::ranges::max(lines, {}, &Line::width).width, Height()};
}

float TextLayout::OffsetOf(int character) const
{
    float ems = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // A ligature's width is shared out among its characters.
        const int first = glyphs[i].character;
        const int next = i + 1 < glyphs.size() ? glyphs[i + 1].character : characters;
        ems += glyphs[i].advance * InverseLerp(first, std::max(next, first + 1), character);
    }
    return ems * size;
}

int TextLayout::CharacterAt(float offset) const
{
    int place = 0;
    while (place < characters && offset > (OffsetOf(place) + OffsetOf(place + 1)) / 2)
        ++place;
    return place;
}

}  // namespace Quillmarsh::inline Engine

#include "Engine/Canvas/TextLayout.h"

#include "Engine/Canvas/LineBreaks.h"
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
        : _layout(layout),
          _characters(characters),
          _style(style),
          _room(room),
          _breaks(style.wrap ? LineBreaks(characters) : std::vector<bool>(characters.size()))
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

    /// The first glyph after the cluster, the glyphs of one character or ligature, that `glyph` begins.
    std::size_t ClusterEnd(std::size_t glyph) const
    {
        const std::vector<ShapedGlyph>& glyphs = _layout.glyphs;
        std::size_t end = glyph + 1;
        while (end < glyphs.size() && glyphs[end].character == glyphs[glyph].character)
            ++end;
        return end;
    }

    /// Adds the longest line from `begin` on that fits. Returns where the next begins, which after the last is
    /// past the end.
    std::size_t TakeLine(std::size_t begin)
    {
        const float limit = _style.wrap ? _room.x : Unlimited;
        TextLayout::Line line{begin, begin};
        TextLayout::Line unspaced = line;  ///< Without the spaces at its end.
        std::optional<std::pair<TextLayout::Line, std::size_t>> lastBreak;
        while (line.end < _layout.glyphs.size() && CharacterOf(line.end) != U'\n') {
            const std::size_t cluster = line.end;
            const std::size_t clusterEnd = ClusterEnd(cluster);
            if (cluster > begin && _breaks[_layout.glyphs[cluster].character]) lastBreak = {unspaced, cluster};

            float width = line.width;
            for (std::size_t glyph = cluster; glyph < clusterEnd; ++glyph)
                width += _layout.glyphs[glyph].advance * _layout.size;
            const bool space = CharacterOf(cluster) == U' ';
            if (!space && width > limit && cluster > begin) {
                _brokeWord = _brokeWord || !lastBreak;
                _layout.lines.push_back(lastBreak ? lastBreak->first : line);
                return lastBreak ? lastBreak->second : cluster;
            }
            line = {begin, clusterEnd, width};
            if (!space) unspaced = line;
        }
        _layout.lines.push_back(line.width > limit ? unspaced : line);
        return line.end + 1;
    }

    TextLayout& _layout;
    std::u32string_view _characters;
    const TextStyle& _style;
    Vec2 _room;
    std::vector<bool> _breaks;  ///< Before each character.
    bool _brokeWord = false;
};

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 room)
{
    const std::u32string characters = Printable(text);
    TextLayout layout{.font = style.font ? style.font : Font::BuiltIn()};
    layout.characters = static_cast<int>(characters.size());
    ShapedText shaped = ShapedText::Of(characters, layout.font);
    layout.glyphs = std::move(shaped.glyphs);

    LineBreaker breaker(layout, characters, style, room);
    const BestFit sizes = style.bestFit.value_or(BestFit{style.size, style.size});
    int size = sizes.largest;
    while (!breaker.SetAt(size) && size > sizes.smallest)
        --size;
    while (style.truncate && layout.lines.size() > 1 && layout.Height() > room.y)
        layout.lines.pop_back();

    shaped.glyphs = std::move(layout.glyphs);
    for (const Line& line : layout.lines)
        shaped.ToDrawingOrder(characters, line.begin, line.end);
    layout.glyphs = std::move(shaped.glyphs);
    layout.faces = std::move(shaped.faces);
    layout.missing = shaped.missing;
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
    // A ligature's width is shared out among its characters, which read the way its glyph's run does. The gap after
    // the last character is the end of the line.
    std::vector<int> clusters(glyphs.size());
    std::ranges::transform(glyphs, clusters.begin(), &ShapedGlyph::character);
    std::ranges::sort(clusters);
    float ems = 0;
    for (const ShapedGlyph& glyph : glyphs) {
        const auto after = std::ranges::upper_bound(clusters, glyph.character);
        const int first = glyph.character;
        const int next = after == clusters.end() ? characters : *after;
        if (character >= first && character < next) {
            const float share = InverseLerp(first, std::max(next, first + 1), character);
            return (ems + glyph.advance * (glyph.rightToLeft ? 1 - share : share)) * size;
        }
        ems += glyph.advance;
    }
    return ems * size;
}

int TextLayout::CharacterAt(float offset) const
{
    int nearest = 0;
    for (int place = 1; place <= characters; ++place)
        if (std::abs(OffsetOf(place) - offset) < std::abs(OffsetOf(nearest) - offset)) nearest = place;
    return nearest;
}

}  // namespace Quillmarsh::inline Engine

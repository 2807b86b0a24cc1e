#include "Engine/Canvas/TextLayout.h"

#include "Engine/Core/TextBreaks.h"
#include "Engine/Core/Utf8.h"

namespace Quillmarsh::inline Engine {
namespace {

constexpr std::size_t MostBytesPerCharacter = 4;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// Stretches of a line closer than this, in its units, are side by side.
constexpr float Touching = 0.01f;

/// The characters to be set, with a space for each control character but the line feed: those below the space, DEL
/// and the controls after it.
std::u32string Printable(std::string_view text)
{
    std::u32string characters = Utf8::Decode(text.substr(0, TextLayout::MaxCharacters * MostBytesPerCharacter));
    characters.resize(WholeCharactersWithin(characters, TextLayout::MaxCharacters));
    const auto control = [](char32_t c) { return (c < U' ' && c != U'\n') || (c >= U'\x7f' && c <= U'\x9f'); };
    std::ranges::replace_if(characters, control, U' ');
    return characters;
}

/// Breaks a layout's glyphs into lines, at one size after another.
class LineBreaker {
public:
    LineBreaker(TextLayout& layout, std::u32string_view characters, const TextStyle& style, Vec2 room)
        : _layout(layout), _style(style), _room(room), _marks(Marks(layout.glyphs, characters, style.wrap))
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
    /// What a glyph's place means for breaking a line there.
    enum Mark : std::uint8_t {
        StartsCluster = 1,  ///< The first glyph of a character, or of a ligature of several.
        MayBreak = 2,       ///< A line may begin with it.
        Space = 4,
        LineFeed = 8,
    };

    static std::vector<std::uint8_t> Marks(std::span<const ShapedGlyph> glyphs, std::u32string_view characters,
                                           bool wrap)
    {
        const std::vector<bool> breaks = wrap ? LineBreaks(characters) : std::vector<bool>();
        std::vector<std::uint8_t> marks(glyphs.size());
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const auto character = static_cast<std::size_t>(glyphs[i].character);
            const bool starts = i == 0 || glyphs[i - 1].character != glyphs[i].character;
            marks[i] = static_cast<std::uint8_t>(
                (starts ? StartsCluster : 0) | (starts && wrap && breaks[character] ? MayBreak : 0) |
                (characters[character] == U' ' ? Space : 0) | (characters[character] == U'\n' ? LineFeed : 0));
        }
        return marks;
    }

    /// Adds the longest line from `begin` on that fits, and breaks it only between clusters. Returns where the next
    /// begins, which after the last is past the end.
    std::size_t TakeLine(std::size_t begin)
    {
        const float limit = _style.wrap ? _room.x : Unlimited;
        const std::vector<ShapedGlyph>& glyphs = _layout.glyphs;
        TextLayout::Line line{begin, begin};
        TextLayout::Line unspaced = line;     ///< Without the spaces at its end.
        TextLayout::Line beforeBreak = line;  ///< Up to the last place where a line may break, without spaces.
        std::size_t lastBreak = begin;
        std::size_t cluster = begin;  ///< Where the cluster that the glyph is part of begins.
        float clusterX = 0;
        for (; line.end < glyphs.size() && !(_marks[line.end] & LineFeed); ++line.end) {
            const std::uint8_t mark = _marks[line.end];
            if (mark & StartsCluster) {
                cluster = line.end;
                clusterX = line.width;
                if ((mark & MayBreak) && cluster > begin) {
                    beforeBreak = unspaced;
                    lastBreak = cluster;
                }
            }
            const float width = line.width + glyphs[line.end].advance * _layout.size;
            if (!(mark & Space) && width > limit && cluster > begin) {
                const bool atBreak = lastBreak > begin;
                _brokeWord = _brokeWord || !atBreak;
                _layout.lines.push_back(atBreak ? beforeBreak : TextLayout::Line{begin, cluster, clusterX});
                return atBreak ? lastBreak : cluster;
            }
            line.width = width;
            if (!(mark & Space)) unspaced = {begin, line.end + 1, width};
        }
        _layout.lines.push_back(line.width > limit ? unspaced : line);
        return line.end + 1;
    }

    TextLayout& _layout;
    const TextStyle& _style;
    Vec2 _room;
    std::vector<std::uint8_t> _marks;  ///< For each glyph.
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
    for (Line& line : layout.lines) {
        line.rightToLeft = shaped.ReadsFromRightToLeft(line.begin);
        shaped.ToDrawingOrder(characters, line.begin, line.end);
    }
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

std::vector<TextLayout::CharacterStretch> TextLayout::CharacterStretches() const
{
    // A cluster of glyphs stands for the characters from its own up to the next cluster's, which share out its width
    // in the direction that it reads.
    std::vector<int> clusters(glyphs.size());
    std::ranges::transform(glyphs, clusters.begin(), &ShapedGlyph::character);
    std::ranges::sort(clusters);
    std::vector<CharacterStretch> stretches(characters);
    float x = 0;
    for (std::size_t glyph = 0, next = 0; glyph < glyphs.size(); glyph = next) {
        const int first = glyphs[glyph].character;
        const float left = x;
        for (next = glyph; next < glyphs.size() && glyphs[next].character == first; ++next)
            x += glyphs[next].advance * size;
        const auto after = std::ranges::upper_bound(clusters, first);
        const int end = std::min(after == clusters.end() ? characters : *after, characters);
        const float share = (x - left) / static_cast<float>(std::max(end - first, 1));
        for (int character = first; character < end; ++character) {
            const float from = static_cast<float>(character - first) * share;
            stretches[character] = glyphs[glyph].rightToLeft
                                       ? CharacterStretch{{x - from - share, x - from}, true}
                                       : CharacterStretch{{left + from, left + from + share}, false};
        }
    }
    return stretches;
}

float TextLayout::CaretAt(int place) const
{
    return CaretAt(place, CharacterStretches());
}

float TextLayout::CaretAt(int place, std::span<const CharacterStretch> stretches) const
{
    if (stretches.empty()) return 0;
    const bool trailing = place > 0;
    const CharacterStretch& next = stretches[std::clamp(place - 1, 0, static_cast<int>(stretches.size()) - 1)];
    return trailing == next.rightToLeft ? next.stretch.left : next.stretch.right;
}

std::vector<TextLayout::Stretch> TextLayout::Covering(int begin, int end) const
{
    const std::vector<CharacterStretch> each = CharacterStretches();
    std::vector<Stretch> covered;
    for (int character = std::max(begin, 0); character < std::min(end, characters); ++character)
        covered.push_back(each[character].stretch);
    std::ranges::sort(covered, {}, &Stretch::left);
    // Neighbours on the screen make one stretch.
    std::vector<Stretch> joined;
    for (const Stretch& stretch : covered) {
        if (!joined.empty() && stretch.left <= joined.back().right + Touching)
            joined.back().right = std::max(joined.back().right, stretch.right);
        else
            joined.push_back(stretch);
    }
    return joined;
}

int TextLayout::CharacterAt(float offset, std::span<const int> places) const
{
    const std::vector<CharacterStretch> stretches = CharacterStretches();
    const auto distance = [&](int place) { return std::abs(CaretAt(place, stretches) - offset); };
    return places.empty() ? 0 : std::ranges::min(places, {}, distance);
}

int TextLayout::PlaceBeside(int place, int direction, std::span<const int> places) const
{
    const std::vector<CharacterStretch> stretches = CharacterStretches();
    const float from = CaretAt(place, stretches);
    // How far a place's caret stands on that side of this one's; at the same point, it stands on neither.
    const auto ahead = [&](int other) { return (CaretAt(other, stretches) - from) * static_cast<float>(direction); };
    float nearest = Unlimited;
    for (const int other : places)
        if (const float distance = ahead(other); distance > Touching) nearest = std::min(nearest, distance);
    int beside = place;
    for (const int other : places) {
        const float distance = ahead(other);
        const bool next = distance > Touching && distance <= nearest + Touching;
        if (next && (beside == place || std::abs(other - place) < std::abs(beside - place))) beside = other;
    }
    return beside;
}

}  // namespace Quillmarsh::inline Engine

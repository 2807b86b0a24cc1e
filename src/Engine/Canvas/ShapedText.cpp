#include "Engine/Canvas/ShapedText.h"

#include "Engine/Canvas/FontFallback.h"

#include <fribidi.h>
#include <hb.h>
#include <utf8proc.h>

#include <numeric>

namespace Quillmarsh::inline Engine {
namespace {

/// A fallback face's x-height may be far from the text's own in a face made for another script; this keeps its
/// letters readable beside the text's.
constexpr float SmallestScale = 0.6f;
constexpr float LargestScale = 1.6f;
/// From a regular stem of about 0.08 em to a bold one of about 0.13: the ems of stroke for each step of weight, and
/// the most by which a face is made bolder or lighter.
constexpr float StrokePerWeight = 0.00015f;
constexpr float MostEmbolden = 0.03f;
constexpr std::size_t MostFaces = 255;

hb_script_t ScriptOf(char32_t character)
{
    return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

bool Neutral(hb_script_t script)
{
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

/// Chinese characters, and the scripts written with them, fill the em rather than standing on an x-height.
bool FillsTheEm(hb_script_t script)
{
    return script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA ||
           script == HB_SCRIPT_HANGUL || script == HB_SCRIPT_BOPOMOFO;
}

/// Characters that belong to no script take that of the letters before them, or at the start of those after.
std::vector<hb_script_t> Scripts(std::u32string_view characters)
{
    std::vector<hb_script_t> scripts(characters.size());
    std::ranges::transform(characters, scripts.begin(), ScriptOf);
    const auto first = std::ranges::find_if_not(scripts, Neutral);
    hb_script_t last = first == scripts.end() ? HB_SCRIPT_LATIN : *first;
    for (hb_script_t& script : scripts)
        script = Neutral(script) ? last : (last = script);
    return scripts;
}

/// Which regional forms of Chinese characters a text wants: a text with kana is Japanese, one with Hangul Korean.
const char* ChineseCharactersLanguage(std::span<const hb_script_t> scripts)
{
    if (std::ranges::any_of(scripts, [](hb_script_t s) { return s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA; }))
        return "ja";
    if (std::ranges::find(scripts, HB_SCRIPT_HANGUL) != scripts.end()) return "ko";
    return "zh";
}

/// Characters that draw nothing of their own: they go with the face of the character before them and are never
/// missing.
bool Invisible(char32_t character)
{
    const auto point = static_cast<utf8proc_int32_t>(character);
    const utf8proc_category_t category = utf8proc_category(point);
    return character == U'\n' || category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_MN ||
           category == UTF8PROC_CATEGORY_ME || utf8proc_get_property(point)->ignorable;
}

const FriBidiChar* BidiCharacters(std::u32string_view characters)
{
    static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
    return reinterpret_cast<const FriBidiChar*>(characters.data());
}

std::vector<FriBidiCharType> BidiTypes(std::u32string_view characters)
{
    std::vector<FriBidiCharType> types(characters.size());
    fribidi_get_bidi_types(BidiCharacters(characters), static_cast<FriBidiStrIndex>(characters.size()), types.data());
    return types;
}

/// Empty when every character reads from left to right, which is what almost every text of the game does.
std::vector<std::int8_t> Levels(std::u32string_view characters)
{
    const auto readsBackwards = [](char32_t character) {
        const FriBidiCharType type = fribidi_get_bidi_type(character);
        return FRIBIDI_IS_RTL(type) || type == FRIBIDI_TYPE_RLE || type == FRIBIDI_TYPE_RLO || type == FRIBIDI_TYPE_RLI;
    };
    if (std::ranges::none_of(characters, readsBackwards)) return {};

    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    const std::vector<FriBidiCharType> types = BidiTypes(characters);
    std::vector<FriBidiBracketType> brackets(characters.size());
    fribidi_get_bracket_types(BidiCharacters(characters), length, types.data(), brackets.data());
    std::vector<std::int8_t> levels(characters.size());
    FriBidiParType base = FRIBIDI_PAR_LTR;
    static_assert(sizeof(FriBidiLevel) == sizeof(std::int8_t));
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                            reinterpret_cast<FriBidiLevel*>(levels.data())) == 0)
        return {};
    return levels;
}

/// Chooses the face of each character in turn.
class FaceChooser {
public:
    FaceChooser(ShapedText& text, const FontPtr& font) : _text(text), _kind(font->Kind()), _xHeight(font->XHeight())
    {
        _text.faces.push_back({font});
    }

    /// `current` is the face of the character before.
    std::uint8_t For(char32_t character, hb_script_t script, const char* language, std::uint8_t current)
    {
        const auto has = [&](std::uint8_t face) { return _text.faces[face].font->Has(character); };
        if (Invisible(character)) return current;
        if (current != 0 && Neutral(ScriptOf(character)) && has(current)) return current;
        if (has(0)) return 0;
        if (current != 0 && has(current)) return current;
        if (const FontPtr fallback = FontFallback::For(_kind, character, script, language))
            if (const std::optional<std::uint8_t> face =
                    FaceOf({fallback, ScaleOf(*fallback, character, script), EmboldenOf(*fallback)}))
                return *face;
        return 0;
    }

private:
    /// A letter of a script with capitals stands on the x-height. One of a script without, such as Hebrew or
    /// Devanagari, is made to stand beside the Latin of its own family, so it takes the scale of the system's Latin
    /// face of the kind: a face's own x-height would be the height of a headline or of nothing.
    float ScaleOf(const Font& fallback, char32_t character, hb_script_t script) const
    {
        if (FillsTheEm(script) || _xHeight <= 0) return 1;
        const auto point = static_cast<utf8proc_int32_t>(character);
        const bool cased = utf8proc_toupper(point) != point || utf8proc_tolower(point) != point;
        const FontPtr latin = cased ? nullptr : FontFallback::For(_kind, U'x', HB_SCRIPT_LATIN, nullptr);
        const float xHeight = (latin ? *latin : fallback).XHeight();
        return xHeight > 0 ? Clamp(_xHeight / xHeight, SmallestScale, LargestScale) : 1;
    }

    /// A system's face is rarely of the very weight of the game's, which is often light.
    float EmboldenOf(const Font& fallback) const
    {
        return Clamp(static_cast<float>(_kind.weight - fallback.Kind().weight) * StrokePerWeight, -MostEmbolden,
                     MostEmbolden);
    }

    std::optional<std::uint8_t> FaceOf(const TextFace& wanted)
    {
        const auto found = std::ranges::find_if(_text.faces, [&](const TextFace& face) {
            return face.font == wanted.font && face.scale == wanted.scale && face.embolden == wanted.embolden;
        });
        const auto index = static_cast<std::size_t>(found - _text.faces.begin());
        if (index == MostFaces) return std::nullopt;
        if (found == _text.faces.end()) _text.faces.push_back(wanted);
        return static_cast<std::uint8_t>(index);
    }

    ShapedText& _text;
    FontKind _kind;
    float _xHeight = 0;
};

}  // namespace

ShapedText ShapedText::Of(std::u32string_view characters, const FontPtr& font)
{
    ShapedText text;
    text.levels = Levels(characters);
    const std::vector<hb_script_t> scripts = Scripts(characters);
    const char* chinese = ChineseCharactersLanguage(scripts);
    const auto languageOf = [&](hb_script_t script) { return FillsTheEm(script) ? chinese : nullptr; };
    const auto levelOf = [&](std::size_t i) { return text.levels.empty() ? 0 : text.levels[i]; };

    FaceChooser chooser(text, font);
    std::vector<std::uint8_t> faces(characters.size());
    std::uint8_t current = 0;
    for (std::size_t i = 0; i < characters.size(); ++i)
        faces[i] = current = chooser.For(characters[i], scripts[i], languageOf(scripts[i]), current);

    text.glyphs.reserve(characters.size());
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        for (end = begin + 1; end < characters.size() && faces[end] == faces[begin] && scripts[end] == scripts[begin] &&
                              levelOf(end) == levelOf(begin);)
            ++end;
        const ShapingRun run{.begin = begin,
                             .end = end,
                             .script = scripts[begin],
                             .rightToLeft = levelOf(begin) % 2 == 1,
                             .language = languageOf(scripts[begin])};
        const TextFace& face = text.faces[faces[begin]];
        face.font->Shape(characters, run, face.scale, faces[begin], text.glyphs);
    }
    // A line feed is no glyph; HarfBuzz gives it the missing one, which is never drawn.
    text.missing = static_cast<int>(std::ranges::count_if(
        text.glyphs, [&](const ShapedGlyph& glyph) { return glyph.id == 0 && characters[glyph.character] != U'\n'; }));
    return text;
}

void ShapedText::ToDrawingOrder(std::u32string_view characters, std::size_t begin, std::size_t end)
{
    if (levels.empty() || begin >= end) return;
    const auto first = static_cast<std::size_t>(glyphs[begin].character);
    const std::size_t last = end < glyphs.size() ? glyphs[end].character : characters.size();
    if (first >= last) return;

    // Each character of the line points to the first glyph of the cluster that it is part of.
    std::vector<std::size_t> clusterOf(last - first, end);
    for (std::size_t glyph = begin, next = begin; glyph < end; glyph = next) {
        while (next < end && glyphs[next].character == glyphs[glyph].character)
            ++next;
        const std::size_t to = next < end ? glyphs[next].character : last;
        std::fill(clusterOf.begin() + (glyphs[glyph].character - first), clusterOf.begin() + (to - first), glyph);
    }

    const std::u32string_view line = characters.substr(first, last - first);
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiCharType> types = BidiTypes(line);
    std::vector<std::int8_t> lineLevels(levels.begin() + first, levels.begin() + last);
    std::vector<FriBidiStrIndex> order(line.size());
    std::iota(order.begin(), order.end(), 0);
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, FRIBIDI_PAR_LTR,
                             reinterpret_cast<FriBidiLevel*>(lineLevels.data()), nullptr, order.data()) == 0)
        return;

    std::vector<ShapedGlyph> drawn;
    drawn.reserve(end - begin);
    std::vector<bool> taken(end - begin);
    for (const FriBidiStrIndex logical : order) {
        const std::size_t cluster = clusterOf[logical];
        if (cluster == end || taken[cluster - begin]) continue;
        taken[cluster - begin] = true;
        std::size_t next = cluster + 1;
        while (next < end && glyphs[next].character == glyphs[cluster].character)
            ++next;
        const auto from = glyphs.begin() + static_cast<std::ptrdiff_t>(cluster);
        const auto to = glyphs.begin() + static_cast<std::ptrdiff_t>(next);
        if (glyphs[cluster].rightToLeft)
            std::reverse_copy(from, to, std::back_inserter(drawn));
        else
            std::copy(from, to, std::back_inserter(drawn));
    }
    if (drawn.size() == end - begin) std::ranges::copy(drawn, glyphs.begin() + static_cast<std::ptrdiff_t>(begin));
}

}  // namespace Quillmarsh::inline Engine

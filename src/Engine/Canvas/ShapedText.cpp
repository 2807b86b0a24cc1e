#include "Engine/Canvas/ShapedText.h"

#include "Engine/Canvas/FontFallback.h"

#include <fribidi.h>
#include <hb.h>
#include <utf8proc.h>

#include <numeric>
#include <optional>
#include <ranges>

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

/// The script of each character.
struct Scripts {
    std::vector<hb_script_t> own;
    /// In which it is set: characters that belong to no script take that of the letters before them, or at the start
    /// of those after.
    std::vector<hb_script_t> set;

    explicit Scripts(std::u32string_view characters) : own(characters.size())
    {
        std::ranges::transform(characters, own.begin(), ScriptOf);
        const auto first = std::ranges::find_if_not(own, Neutral);
        hb_script_t last = first == own.end() ? HB_SCRIPT_LATIN : *first;
        set = own;
        for (hb_script_t& script : set)
            script = Neutral(script) ? last : (last = script);
    }
};

/// Which regional forms of Chinese characters a text wants: a text with kana is Japanese, one with Hangul Korean.
const char* ChineseCharactersLanguage(std::span<const hb_script_t> scripts)
{
    if (std::ranges::any_of(scripts, [](hb_script_t s) { return s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA; }))
        return "ja";
    if (std::ranges::find(scripts, HB_SCRIPT_HANGUL) != scripts.end()) return "ko";
    return "zh";
}

/// Only Chinese characters are told a language, so that every other text is shaped as its font shapes it alone.
const char* LanguageOf(hb_script_t script, const char* chinese)
{
    return FillsTheEm(script) ? chinese : nullptr;
}

/// Marks, joiners and variation selectors: they belong to the letter before them, and are drawn with it.
bool Clings(char32_t character)
{
    const auto point = static_cast<utf8proc_int32_t>(character);
    const utf8proc_category_t category = utf8proc_category(point);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME ||
           (utf8proc_get_property(point)->ignorable && category != UTF8PROC_CATEGORY_CC);
}

/// Characters that no face needs to have: the line feed, and those that HarfBuzz hides.
bool Unseen(char32_t character)
{
    const auto point = static_cast<utf8proc_int32_t>(character);
    return utf8proc_category(point) == UTF8PROC_CATEGORY_CC || utf8proc_get_property(point)->ignorable;
}

/// The letter that a base letter and a mark compose, or 0.
char32_t Composed(char32_t base, char32_t mark)
{
    utf8proc_int32_t pair[] = {static_cast<utf8proc_int32_t>(base), static_cast<utf8proc_int32_t>(mark)};
    return utf8proc_normalize_utf32(pair, 2, UTF8PROC_COMPOSE) == 1 ? static_cast<char32_t>(pair[0]) : 0;
}

/// Where the word that begins at `begin` ends: a word is the letters of one script that follow each other, with
/// their marks. A space or a sign of punctuation is a word of its own, with any marks on it.
std::size_t WordEnd(std::u32string_view characters, std::span<const hb_script_t> scripts, std::size_t begin)
{
    const bool letters = !Neutral(scripts[begin]);
    std::size_t end = begin + 1;
    while (end < characters.size() && ((letters && scripts[end] == scripts[begin]) || Clings(characters[end])))
        ++end;
    return end;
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

bool ReadsBackwards(char32_t character)
{
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return FRIBIDI_IS_RTL(type) || type == FRIBIDI_TYPE_RLE || type == FRIBIDI_TYPE_RLO || type == FRIBIDI_TYPE_RLI;
}

/// Resolves the levels of one paragraph, whose types and brackets these are, and returns whether it reads from right
/// to left: the way of its first strong letter, or from left to right where it has none.
bool ParagraphLevels(std::span<const FriBidiCharType> types, std::span<const FriBidiBracketType> brackets,
                     std::u32string_view paragraph, std::span<std::int8_t> levels)
{
    if (std::ranges::none_of(paragraph, ReadsBackwards)) return false;
    FriBidiParType base = FRIBIDI_PAR_ON;
    static_assert(sizeof(FriBidiLevel) == sizeof(std::int8_t));
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(types.size()),
                                            &base, reinterpret_cast<FriBidiLevel*>(levels.data())) == 0) {
        std::ranges::fill(levels, 0);
        return false;
    }
    return FRIBIDI_IS_RTL(base);
}

/// Leaves the levels and paragraphs empty when every character reads from left to right, which is what almost every
/// text of the game does. Else each paragraph, with the line feed that ends it, is resolved on its own.
void SetLevels(std::u32string_view characters, ShapedText& text)
{
    if (std::ranges::none_of(characters, ReadsBackwards)) return;

    const std::vector<FriBidiCharType> types = BidiTypes(characters);
    std::vector<FriBidiBracketType> brackets(characters.size());
    fribidi_get_bracket_types(BidiCharacters(characters), static_cast<FriBidiStrIndex>(characters.size()), types.data(),
                              brackets.data());
    text.levels.assign(characters.size(), 0);
    for (std::size_t begin = 0;;) {
        const std::size_t feed = characters.find(U'\n', begin);
        const std::size_t end = feed == characters.npos ? characters.size() : feed + 1;
        const std::size_t length = end - begin;
        const bool rightToLeft =
            ParagraphLevels(std::span(types).subspan(begin, length), std::span(brackets).subspan(begin, length),
                            characters.substr(begin, length), std::span(text.levels).subspan(begin, length));
        text.paragraphs.push_back({begin, rightToLeft});
        if (feed == characters.npos) return;
        begin = end;
    }
}

/// Pairs brackets as the bidirectional algorithm does, so that the closing bracket of a pair can follow the opening
/// one.
class BracketPairs {
public:
    /// Where the opening bracket is that the character at `at` closes, if it closes one; one that opens is remembered.
    std::optional<std::size_t> Closes(char32_t character, std::size_t at)
    {
        if (character == U'\n') _open.clear();  // a pair never spans paragraphs
        const FriBidiBracketType bracket = fribidi_get_bracket(character);
        if (bracket == FRIBIDI_NO_BRACKET) return std::nullopt;
        const FriBidiBracketType id = FRIBIDI_BRACKET_ID(bracket);
        if (FRIBIDI_IS_BRACKET_OPEN(bracket)) {
            if (_open.size() < FRIBIDI_BIDI_MAX_NESTED_BRACKET_PAIRS) _open.push_back({id, at});
            return std::nullopt;
        }
        const auto opening = std::ranges::find(std::views::reverse(_open), id, &Open::id);
        if (opening == std::views::reverse(_open).end()) return std::nullopt;
        const std::size_t from = opening->at;
        _open.erase(std::prev(opening.base()), _open.end());
        return from;
    }

private:
    struct Open {
        FriBidiBracketType id = FRIBIDI_NO_BRACKET;
        std::size_t at = 0;
    };
    std::vector<Open> _open;
};

/// Chooses the face of each character. A word of letters comes whole from one face: the text's own font where that
/// has all of it, else the face that draws what it lacks, the face of the word of letters before where that does.
/// The spaces and punctuation between two words take the face of both where they share one, and else the text's own
/// font, so that a bracket, a number or a unit stays in one face beside words of two; a missing neighbour, at the
/// text's start or end, is taken to agree. The closing bracket of a pair takes the face of the opening one.
class FaceChooser {
public:
    FaceChooser(ShapedText& text, const FontPtr& font) : _text(text), _kind(font->Kind()), _xHeight(font->XHeight())
    {
        _text.faces.push_back({font});
    }

    /// `chinese` is the language of the text's Chinese characters.
    std::vector<std::uint8_t> Faces(std::u32string_view characters, const Scripts& scripts, const char* chinese)
    {
        std::vector<std::uint8_t> faces(characters.size(), Unchosen);
        ChooseForLetters(characters, scripts, chinese, faces);
        ChooseForNeutrals(characters, scripts, chinese, faces);
        return faces;
    }

private:
    /// No face has this index, so it marks a character whose face is yet to be chosen.
    static constexpr std::uint8_t Unchosen = MostFaces;

    /// Leaves the spaces and punctuation unchosen.
    void ChooseForLetters(std::u32string_view characters, const Scripts& scripts, const char* chinese,
                          std::span<std::uint8_t> faces)
    {
        std::uint8_t current = 0;  // of the last letter of the word before
        for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
            const bool unseen = Unseen(characters[begin]);
            end = unseen ? begin + 1 : WordEnd(characters, scripts.own, begin);
            if (!unseen && !Neutral(scripts.own[begin]))
                current = ChooseWord(characters, begin, end, scripts, chinese, current, faces);
        }
    }

    /// Once the words of letters have theirs.
    void ChooseForNeutrals(std::u32string_view characters, const Scripts& scripts, const char* chinese,
                           std::span<std::uint8_t> faces)
    {
        BracketPairs brackets;
        const auto chosen = [](std::uint8_t face) { return face != Unchosen; };
        for (auto run = std::ranges::find(faces, Unchosen); run != faces.end();
             run = std::ranges::find(run, faces.end(), Unchosen)) {
            const auto begin = static_cast<std::size_t>(run - faces.begin());
            run = std::find_if(run, faces.end(), chosen);
            const auto end = static_cast<std::size_t>(run - faces.begin());
            const auto before = begin > 0 ? std::optional(faces[begin - 1]) : std::nullopt;
            const auto after = end < faces.size() ? std::optional(faces[end]) : std::nullopt;
            const std::uint8_t between = Between(before, after);
            for (std::size_t word = begin, next = begin; word < end; word = next) {
                next = std::min(WordEnd(characters, scripts.own, word), end);
                const std::u32string_view each = characters.substr(word, next - word);
                if (DrawsAll(between, each))
                    std::fill(faces.begin() + word, faces.begin() + next, between);
                else
                    ChooseWord(characters, word, next, scripts, chinese, before.value_or(between), faces);
                if (const auto opening = brackets.Closes(characters[word], word);
                    opening && DrawsAll(faces[*opening], each))
                    std::fill(faces.begin() + word, faces.begin() + next, faces[*opening]);
            }
        }
    }

    /// The face of the spaces and punctuation between two words, either of which may be missing.
    static std::uint8_t Between(std::optional<std::uint8_t> before, std::optional<std::uint8_t> after)
    {
        if (!before || !after) return before.value_or(after.value_or(0));
        return *before == *after ? *before : 0;
    }

    /// Gives the word from `begin` to `end` one face where one draws it whole, else each character its own; `current`
    /// is the face of the word before. Returns the face of the last character.
    std::uint8_t ChooseWord(std::u32string_view characters, std::size_t begin, std::size_t end, const Scripts& scripts,
                            const char* chinese, std::uint8_t current, std::span<std::uint8_t> faces)
    {
        const hb_script_t script = scripts.set[begin];
        const auto [face, whole] =
            WordFace(characters.substr(begin, end - begin), script, LanguageOf(script, chinese), current);
        if (whole) {
            std::fill(faces.begin() + begin, faces.begin() + end, face);
            return face;
        }
        for (std::size_t i = begin; i < end; ++i) {
            // A mark goes with its letter, in one cluster.
            const char32_t character = characters[i];
            if (!Unseen(character) && (i == begin || !Clings(character)))
                current = Has(face, character)
                              ? face
                              : Letter(character, scripts.set[i], LanguageOf(scripts.set[i], chinese), current);
            faces[i] = current;
        }
        return current;
    }

    bool Has(std::uint8_t face, char32_t character) const { return _text.faces[face].font->Has(character); }

    /// Whether the face draws the character at `i` of a word. A mark that it lacks may still be drawn composed with
    /// the letter before it, as HarfBuzz does where the face has the composed letter.
    bool Draws(std::uint8_t face, std::u32string_view word, std::size_t i) const
    {
        return Has(face, word[i]) || Carries(face, word, i);
    }

    /// For a character that the face lacks: whether it is hidden, or a mark that composes with the letter before it
    /// into one that the face has.
    bool Carries(std::uint8_t face, std::u32string_view word, std::size_t i) const
    {
        const char32_t character = word[i];
        if (Unseen(character)) return true;
        if (!Clings(character) || i == 0) return false;
        const char32_t composed = Composed(word[i - 1], character);
        return composed != 0 && Has(face, composed);
    }

    bool DrawsAll(std::uint8_t face, std::u32string_view word) const
    {
        for (std::size_t i = 0; i < word.size(); ++i)
            if (!Draws(face, word, i)) return false;
        return true;
    }

    /// The face of a word, and whether that draws all of it.
    std::pair<std::uint8_t, bool> WordFace(std::u32string_view word, hb_script_t script, const char* language,
                                           std::uint8_t current)
    {
        std::size_t lacking = 0;
        while (lacking < word.size() && Draws(0, word, lacking))
            ++lacking;
        if (lacking == word.size()) return {0, true};
        const std::uint8_t face = current != 0 && Has(current, word[lacking])
                                      ? current
                                      : Fallback(word[lacking], script, language).value_or(0);
        return {face, face != 0 && DrawsAll(face, word)};
    }

    /// A letter that the face of its word lacks.
    std::uint8_t Letter(char32_t character, hb_script_t script, const char* language, std::uint8_t current)
    {
        if (Has(0, character)) return 0;
        if (current != 0 && Has(current, character)) return current;
        return Fallback(character, script, language).value_or(0);
    }

    std::optional<std::uint8_t> Fallback(char32_t character, hb_script_t script, const char* language)
    {
        const FontPtr fallback = FontFallback::For(_kind, character, script, language);
        if (!fallback) return std::nullopt;
        return FaceOf({fallback, ScaleOf(*fallback, character, script), EmboldenOf(*fallback)});
    }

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
    SetLevels(characters, text);
    const Scripts scripts(characters);
    const char* chinese = ChineseCharactersLanguage(scripts.set);
    const auto levelOf = [&](std::size_t i) { return text.levels.empty() ? 0 : text.levels[i]; };

    const std::vector<std::uint8_t> faces = FaceChooser(text, font).Faces(characters, scripts, chinese);

    text.glyphs.reserve(characters.size());
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const std::vector<hb_script_t>& set = scripts.set;
        for (end = begin + 1; end < characters.size() && faces[end] == faces[begin] && set[end] == set[begin] &&
                              levelOf(end) == levelOf(begin);)
            ++end;
        const ShapingRun run{.begin = begin,
                             .end = end,
                             .script = set[begin],
                             .rightToLeft = levelOf(begin) % 2 == 1,
                             .language = LanguageOf(set[begin], chinese)};
        const TextFace& face = text.faces[faces[begin]];
        face.font->Shape(characters, run, face.scale, faces[begin], text.glyphs);
    }
    // A line feed is no glyph; HarfBuzz gives it the missing one, which is never drawn.
    text.missing = static_cast<int>(std::ranges::count_if(
        text.glyphs, [&](const ShapedGlyph& glyph) { return glyph.id == 0 && characters[glyph.character] != U'\n'; }));
    return text;
}

bool ShapedText::ReadsFromRightToLeft(std::size_t glyph) const
{
    if (paragraphs.empty()) return false;
    const auto character =
        glyph < glyphs.size() ? static_cast<std::size_t>(glyphs[glyph].character) : paragraphs.back().begin;
    return std::prev(std::ranges::upper_bound(paragraphs, character, {}, &Paragraph::begin))->rightToLeft;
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
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0,
                             ReadsFromRightToLeft(begin) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR,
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

// Letters that the game's fonts lack, drawn from the fonts installed on the system.

#include "Engine/Canvas/FontFallback.h"
#include "Engine/Canvas/TextLayout.h"
#include "Engine/Core/Utf8.h"
#include "Support/EngineTest.h"

#include <gtest/gtest.h>

namespace Quillmarsh {
namespace {

// Wide and high enough that neither limit touches the short texts set here.
constexpr Vec2 Plenty{10000};
constexpr std::string_view PackagedFonts[] = {"Fonts/FellSC", "Fonts/FellItalic", "Fonts/Spectral",
                                              "Fonts/SpectralLight", "Fonts/SpectralLightItalic"};

class OtherScripts : public Testing::EngineTest {
protected:
    // Style fields not named here keep their defaults, so the text isn't wrapped and breaks only
    // at line feeds.
    static TextLayout Set(std::string_view text, std::string_view font)
    {
        return TextLayout::Of(text, {.font = Font::Load(font), .size = 20}, Plenty);
    }

    /// The characters that the glyphs of a line stand for, from the left, once each.
    static std::vector<int> DrawingOrder(const TextLayout& layout, std::size_t line = 0)
    {
        // Only neighbours are compared, so a character drawn by several adjacent glyphs counts
        // once, while one whose glyphs lie apart is listed twice and fails the comparison.
        std::vector<int> drawn;
        for (std::size_t glyph = layout.lines[line].begin; glyph < layout.lines[line].end; ++glyph) {
            const int character = layout.glyphs[glyph].character;
            if (drawn.empty() || drawn.back() != character) drawn.push_back(character);
        }
        return drawn;
    }

    // Both ends are included and the count may run down: Counting(4, 0) gives 4, 3, 2, 1, 0, the
    // order in which a five-character line from right to left is drawn.
    static std::vector<int> Counting(int from, int to)
    {
        std::vector<int> characters;
        // Whether from <= to holds never changes during the loop, so it picks both the end test
        // and the step.
        for (int character = from; from <= to ? character <= to : character >= to; character += from <= to ? 1 : -1)
            characters.push_back(character);
        return characters;
    }

    static std::vector<int> Joined(std::initializer_list<std::vector<int>> parts)
    {
        std::vector<int> whole;
        for (const std::vector<int>& part : parts)
            whole.insert(whole.end(), part.begin(), part.end());
        return whole;
    }
};

TEST_F(OtherScripts, AreDrawnFromTheSystemsFontsWhateverThePackagedFont)
{
    const std::pair<std::string_view, int> words[] = {
        {"Γιάννης", 0},          {"Привет", 0},     {"שלום", 0},   {"مرحبا", 0},      {"नमस्ते", 0}, {"สวัสดี", 0},
        {"岩のそばで会おう", 0}, {"안녕하세요", 0}, {"a 🐚 b", 0}, {"a \u0378 b", 1},  // unassigned, so in no font
    };
    for (const std::string_view font : PackagedFonts) {
        for (const auto& [word, missing] : words) {
            const TextLayout layout = Set(word, font);
            EXPECT_EQ(layout.missing, missing) << word << " in " << font;
            // A count of nothing missing would also hold for a layout without glyphs. The width,
            // more than half the size of 20, shows that something was set.
            EXPECT_GT(layout.Extent().x, 10) << word << " in " << font;
        }
    }
}

// The packaged font keeps its place in faces even when it draws no letter, so one face means that
// the system wasn't needed and two that it lent one font.
TEST_F(OtherScripts, CyrillicComesFromTheSystemOnlyForTheFontThatLacksIt)
{
    EXPECT_EQ(Set("Привет", "Fonts/Spectral").faces.size(), 1u);
    EXPECT_EQ(Set("Привет", "Fonts/FellItalic").faces.size(), 2u);
}

TEST_F(OtherScripts, ArabicReadsFromRightToLeftAndJoinsInsideALatinLine)
{
    // "from " is characters 0 to 4, the Arabic word 5 to 9, " to" 10 to 12.
    const TextLayout line = Set("from مرحبا to", "Fonts/Spectral");
    ASSERT_EQ(line.lines.size(), 1u);
    std::vector<int> drawn;
    for (const ShapedGlyph& glyph : line.glyphs)
        drawn.push_back(glyph.character);
    // The line as a whole runs from left to right. Only the Arabic stretch is turned round, and
    // the spaces beside it stay with the Latin.
    const std::vector<int> expected{0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 10, 11, 12};
    EXPECT_EQ(drawn, expected) << "one glyph a letter, drawn from the left";

    // Looks a glyph up by its character, not by its place in the line. The result of the search is
    // used directly, so ask only for characters that have a glyph.
    const auto glyphOf = [&](int character) {
        return std::ranges::find(line.glyphs, character, &ShapedGlyph::character)->id;
    };
    // The same letter with no neighbour to join takes its isolated form, which has another glyph
    // id than the initial form.
    const TextLayout alone = Set("م", "Fonts/Spectral");
    EXPECT_NE(glyphOf(5), alone.glyphs.front().id) << "the first letter takes its initial form";
    // Glyphs are indexed from the left, so glyph 5 is character 9, the last letter of the Arabic
    // word.
    EXPECT_TRUE(line.glyphs[5].rightToLeft);
    EXPECT_FALSE(line.glyphs[0].rightToLeft);
}

TEST_F(OtherScripts, ALineReadsTheWayOfItsParagraphsFirstStrongLetter)
{
    // What one line should give: its direction, and its characters as met from the left.
    struct Drawn {
        bool rightToLeft = false;
        std::vector<int> order;
    };
    // In the mixed text, "Meet me " is characters 0 to 7, the two Arabic words with their space 8
    // to 17, and " at 5" 18 to 22. The Arabic is reversed as one stretch, so its second word
    // stands left of its first. A line feed starts a paragraph with a direction of its own, and no
    // glyph is expected for it.
    const std::pair<std::string_view, std::vector<Drawn>> texts[] = {
        {"שלום.", {{true, Counting(4, 0)}}},  // the full stop at the left, where the line ends
        {"שלום ", {{true, Counting(4, 0)}}},  // and so the space after the word
        {"مرحبا.", {{true, Counting(5, 0)}}},
        {"نلتقي عند الصخور!", {{true, Counting(16, 0)}}},
        {"5 שלום", {{true, Counting(5, 0)}}},  // a digit is not strong
        {"Meet me عند الصخور at 5", {{false, Joined({Counting(0, 7), Counting(17, 8), Counting(18, 22)})}}},
        {"Meet me at 5.", {{false, Counting(0, 12)}}},
        // The line feed is character 5, or 6.
        {"שלום.\nSee you.", {{true, Counting(4, 0)}, {false, Counting(6, 13)}}},
        {"Hello.\nשלום.", {{false, Counting(0, 5)}, {true, Counting(11, 7)}}},
    };
    for (const auto& [text, lines] : texts) {
        const TextLayout layout = Set(text, "Fonts/Spectral");
        // The loop below indexes the layout by the expected lines, so a wrong count has to end the
        // test here.
        ASSERT_EQ(layout.lines.size(), lines.size()) << text;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            EXPECT_EQ(DrawingOrder(layout, line), lines[line].order) << text << ", line " << line;
            EXPECT_EQ(layout.lines[line].rightToLeft, lines[line].rightToLeft) << text << ", line " << line;
        }
        EXPECT_EQ(layout.missing, 0) << text;
    }
}

TEST_F(OtherScripts, AWordComesWholeFromOneFace)
{
    // The packaged fonts have μ and the micro sign, and Spectral Δ and π too, but no other Greek letter. The face of
    // each character: 0 the packaged font's, 1 the system's Greek.
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"λέμε", "1111"},
        {"Δεκέμβριος", "1111111111"},
        {"Τα λέμε στα βράχια\u037e", "1111111111111111111"},
        {"Sam: λέμε", "000001111"},
        // Spaces and punctuation between a Greek word and a Latin one keep a bracket's pair, or a unit, in one face.
        {"λέμε (Sam)", "1111000000"},
        {"Sam (λέμε)", "0000011110"},
        {"λέμε 5 µm", "111100000"},
    };
    for (const std::string_view font : PackagedFonts) {
        for (const auto& [text, faces] : texts) {
            const TextLayout layout = Set(text, font);
            ASSERT_EQ(layout.faces.size(), 2u) << text << " in " << font;
            // Each digit belongs to one character, not to one glyph. In "λέμε" even the μ, which
            // the packaged font has, is expected from face 1, because the letters around it are
            // missing there.
            for (const ShapedGlyph& glyph : layout.glyphs)
                EXPECT_EQ(glyph.face, faces[glyph.character] - '0')
                    << text << " in " << font << ", character " << glyph.character;
        }
        // Without a Greek word beside it, the micro sign needs no second face.
        EXPECT_EQ(Set("5 µm", font).faces.size(), 1u) << "the micro sign in " << font;
    }

    // Spectral lacks the tilde below, so the word goes where the mark is, its letters with it.
    const TextLayout marked = Set("e\u0330sa", "Fonts/Spectral");
    EXPECT_EQ(marked.missing, 0);
    for (const ShapedGlyph& glyph : marked.glyphs)
        EXPECT_EQ(glyph.face, 1) << glyph.character;
    const TextLayout composed = Set("cafe\u0301", "Fonts/FellItalic");
    EXPECT_EQ(composed.faces.size(), 1u) << "a mark that composes with its letter in the font stays there";
    EXPECT_EQ(composed.missing, 0);
}

TEST_F(OtherScripts, ControlCharactersAreNeitherDrawnNorMissing)
{
    const float spaced = Set("a b c d", "Fonts/Spectral").Extent().x;
    // The three control characters stand where the other text has its spaces. The literal is split
    // after \x7f because a hexadecimal escape takes in every hex digit that follows, and the "c"
    // would become part of it.
    const TextLayout controlled = Set("a\u0085b\x7f"
                                      "c\u009f"
                                      "d",
                                      "Fonts/Spectral");
    EXPECT_EQ(controlled.missing, 0);
    EXPECT_EQ(controlled.Extent().x, spaced) << "each stands as a space";
}

TEST_F(OtherScripts, LatinIsSetAsItsOwnFontSetsItInOneRun)
{
    // Kerning pairs, a possible ligature, an umlaut, curly quotes, a dash and digits: places where
    // a needless split into runs would change glyphs or advances.
    const std::string_view text = "AVA office, Wave 14 März: “quiet” — 12 finds";
    for (const std::string_view name : PackagedFonts) {
        const FontPtr font = Font::Load(name);
        const TextLayout layout = TextLayout::Of(text, {.font = font, .size = 20}, Plenty);
        // The reference is the font's own shaping of the whole text in one call, without any
        // search for other faces.
        const std::vector<ShapedGlyph> whole = font->Shape(Utf8::Decode(text));
        EXPECT_EQ(layout.faces.size(), 1u) << name;
        ASSERT_EQ(layout.glyphs.size(), whole.size()) << name;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(layout.glyphs[i].id, whole[i].id) << name << " " << i;
            // The advances match without a factor of 20, so a layout keeps them in the font's own
            // unit.
            EXPECT_EQ(layout.glyphs[i].advance, whole[i].advance) << name << " " << i;
        }
    }
}

TEST_F(OtherScripts, StandOnTheBaseLineAtTheHeightOfTheFontsOwnLetters)
{
    constexpr std::uint32_t Latin = 0x4c61746e;  // "Latn", as HarfBuzz tags the script
    const TextLayout mixed = Set("xγ न 岩", "Fonts/Spectral");
    // Faces are numbered as the text first needs them: 0 Spectral, 1 Greek, 2 Devanagari, 3
    // Japanese.
    ASSERT_EQ(mixed.faces.size(), 4u);
    const float own = mixed.faces[0].font->XHeight();
    const FontPtr systemsLatin = FontFallback::For(mixed.font->Kind(), U'x', Latin, nullptr);
    ASSERT_TRUE(systemsLatin);
    // The scale makes the x-heights equal. With 0.45 for the packaged font and 0.5 for the
    // system's, for example, it would be 0.9.
    EXPECT_NEAR(mixed.faces[1].scale, own / mixed.faces[1].font->XHeight(), 1e-4f) << "Greek by its x-height";
    EXPECT_NEAR(mixed.faces[2].scale, own / systemsLatin->XHeight(), 1e-4f) << "Devanagari as the system's Latin";
    // Were the two heights equal, the check above couldn't tell which of them the scale was taken
    // from.
    EXPECT_NE(mixed.faces[2].font->XHeight(), systemsLatin->XHeight()) << "and not by its headline";
    EXPECT_EQ(mixed.faces[3].scale, 1) << "Japanese by the em";

    // Faces from the system don't push the lines apart, whatever their own line height.
    EXPECT_EQ(mixed.lineStep, mixed.font->LineHeight() * 20) << "the line stays the font's own";
    for (const ShapedGlyph& glyph : mixed.glyphs)
        EXPECT_EQ(glyph.offset.y, 0) << "all on one base line";
}

/// Planes 4 to 13 are unassigned, so no font has their characters.
constexpr char32_t Unassigned = 0x40000;

TEST_F(OtherScripts, LettersThatNoFontHasCostNoSearchOfTheFontsEach)
{
    std::u32string note;
    // Every character is a different one, so remembering single characters can't be what saves the
    // searches.
    for (char32_t character = Unassigned; note.size() < TextLayout::MaxCharacters; ++character)
        note += character;
    // Best fit may try several sizes, but a character without a font must still count once, not
    // once for each size.
    const TextStyle style{.font = Font::Load("Fonts/Spectral"), .wrap = true, .bestFit = BestFit{20, 40}};
    const TextLayout layout = TextLayout::Of(Utf8::Encode(note), style, {964, 224});
    EXPECT_EQ(layout.missing, 2000);
    EXPECT_EQ(SystemFonts::Rankings(), 0) << "a note that no font has asks for no ranking at all";
}

TEST_F(OtherScripts, RememberWhatNoFontHasUntilTooMuchIsRemembered)
{
    constexpr std::uint32_t Unknown = 0x5a7a7a7a;  // "Zzzz", as HarfBuzz tags characters of no script
    const FontKind kind = Font::Load("Fonts/Spectral")->Kind();
    const auto ask = [&](char32_t character) { return FontFallback::For(kind, character, Unknown, nullptr); };
    EXPECT_FALSE(ask(Unassigned));
    // Read after the first request, so that only what the repeated one costs is measured.
    const std::int64_t asked = SystemFonts::Questions();
    EXPECT_FALSE(ask(Unassigned));
    EXPECT_EQ(SystemFonts::Questions(), asked) << "once is enough";

    constexpr char32_t Remembered = 65536;
    // These are 65536 new characters, 0x40001 to 0x50000, still within the unassigned planes. Each
    // costs one question, and the repeat of the first character costs one more because it has been
    // forgotten by then.
    for (char32_t character = Unassigned + 1; character <= Unassigned + Remembered; ++character)
        ask(character);
    ask(Unassigned);
    EXPECT_EQ(SystemFonts::Questions(), asked + Remembered + 1) << "forgotten among too many";
}

TEST_F(OtherScripts, AskTheSystemOnceForEachCharacter)
{
    Set("Γιάννης και Μαρία", "Fonts/Spectral");
    const std::int64_t asked = SystemFonts::Questions();
    EXPECT_GT(asked, 0);
    Set("Γιάννης και Μαρία", "Fonts/Spectral");
    // A word out of the earlier text, set alone: what is remembered is the character, not the
    // whole text.
    Set("Μαρία", "Fonts/Spectral");
    EXPECT_EQ(SystemFonts::Questions(), asked) << "letters seen before";
    // New letters must raise the count, which shows that the equality above didn't come from a
    // counter standing still.
    Set("岩のそば", "Fonts/Spectral");
    EXPECT_GT(SystemFonts::Questions(), asked);
}

}  // namespace
}  // namespace Quillmarsh

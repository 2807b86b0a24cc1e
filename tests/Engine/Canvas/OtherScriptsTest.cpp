// Letters that the game's fonts lack, drawn from the fonts installed on the system.

#include "Engine/Canvas/FontFallback.h"
#include "Engine/Canvas/TextLayout.h"
#include "Engine/Core/Utf8.h"
#include "Support/EngineTest.h"

#include <gtest/gtest.h>

namespace Quillmarsh {
namespace {

constexpr Vec2 Plenty{10000};
constexpr std::string_view PackagedFonts[] = {"Fonts/FellSC", "Fonts/FellItalic", "Fonts/Spectral",
                                              "Fonts/SpectralLight", "Fonts/SpectralLightItalic"};

class OtherScripts : public Testing::EngineTest {
protected:
    static TextLayout Set(std::string_view text, std::string_view font)
    {
        return TextLayout::Of(text, {.font = Font::Load(font), .size = 20}, Plenty);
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
            EXPECT_GT(layout.Extent().x, 10) << word << " in " << font;
        }
    }
}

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
    const std::vector<int> expected{0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 10, 11, 12};
    EXPECT_EQ(drawn, expected) << "one glyph a letter, drawn from the left";

    const auto glyphOf = [&](int character) {
        return std::ranges::find(line.glyphs, character, &ShapedGlyph::character)->id;
    };
    const TextLayout alone = Set("م", "Fonts/Spectral");
    EXPECT_NE(glyphOf(5), alone.glyphs.front().id) << "the first letter takes its initial form";
    EXPECT_TRUE(line.glyphs[5].rightToLeft);
    EXPECT_FALSE(line.glyphs[0].rightToLeft);
}

TEST_F(OtherScripts, LatinIsSetAsItsOwnFontSetsItInOneRun)
{
    const std::string_view text = "AVA office, Wave 14 März: “quiet” — 12 finds";
    for (const std::string_view name : PackagedFonts) {
        const FontPtr font = Font::Load(name);
        const TextLayout layout = TextLayout::Of(text, {.font = font, .size = 20}, Plenty);
        const std::vector<ShapedGlyph> whole = font->Shape(Utf8::Decode(text));
        EXPECT_EQ(layout.faces.size(), 1u) << name;
        ASSERT_EQ(layout.glyphs.size(), whole.size()) << name;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(layout.glyphs[i].id, whole[i].id) << name << " " << i;
            EXPECT_EQ(layout.glyphs[i].advance, whole[i].advance) << name << " " << i;
        }
    }
}

TEST_F(OtherScripts, StandOnTheBaseLineAtTheHeightOfTheFontsOwnLetters)
{
    constexpr std::uint32_t Latin = 0x4c61746e;  // "Latn", as HarfBuzz tags the script
    const TextLayout mixed = Set("xγ न 岩", "Fonts/Spectral");
    ASSERT_EQ(mixed.faces.size(), 4u);
    const float own = mixed.faces[0].font->XHeight();
    const FontPtr systemsLatin = FontFallback::For(mixed.font->Kind(), U'x', Latin, nullptr);
    ASSERT_TRUE(systemsLatin);
    EXPECT_NEAR(mixed.faces[1].scale, own / mixed.faces[1].font->XHeight(), 1e-4f) << "Greek by its x-height";
    EXPECT_NEAR(mixed.faces[2].scale, own / systemsLatin->XHeight(), 1e-4f) << "Devanagari as the system's Latin";
    EXPECT_NE(mixed.faces[2].font->XHeight(), systemsLatin->XHeight()) << "and not by its headline";
    EXPECT_EQ(mixed.faces[3].scale, 1) << "Japanese by the em";

    EXPECT_EQ(mixed.lineStep, mixed.font->LineHeight() * 20) << "the line stays the font's own";
    for (const ShapedGlyph& glyph : mixed.glyphs)
        EXPECT_EQ(glyph.offset.y, 0) << "all on one base line";
}

TEST_F(OtherScripts, AskTheSystemOnceForEachCharacter)
{
    Set("Γιάννης και Μαρία", "Fonts/Spectral");
    const std::int64_t asked = SystemFonts::Questions();
    EXPECT_GT(asked, 0);
    Set("Γιάννης και Μαρία", "Fonts/Spectral");
    Set("Μαρία", "Fonts/Spectral");
    EXPECT_EQ(SystemFonts::Questions(), asked) << "letters seen before";
    Set("岩のそば", "Fonts/Spectral");
    EXPECT_GT(SystemFonts::Questions(), asked);
}

}  // namespace
}  // namespace Quillmarsh

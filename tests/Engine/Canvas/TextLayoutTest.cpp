/*
 * Sets texts with TextLayout and checks where lines break, which size is chosen, what is cut off
 * and where the caret stands. LinesOf turns a layout's glyph ranges back into strings, so that
 * breaks can be compared as text. WidthOf measures text without wrapping, and the tests build
 * their rooms from it instead of from fixed numbers.
 */
#include "Engine/Canvas/TextLayout.h"

#include "Engine/Core/TextBreaks.h"
#include "Engine/Core/Utf8.h"

#include <gtest/gtest.h>

namespace Quillmarsh {
namespace {

using Lines = std::vector<std::string>;

constexpr Vec2 Plenty{10000};

// A line is a range of glyphs, which is mapped to characters through its first glyph and the one
// after its last. That works only while glyphs stand in the order of the text, so use it for text
// from left to right.
Lines LinesOf(std::string_view text, const TextStyle& style, Vec2 room)
{
    const TextLayout layout = TextLayout::Of(text, style, room);
    const std::u32string characters = Utf8::Decode(text);
    // An end past the last glyph stands for the end of the text. Empty text has no glyph at all
    // and gets the range 0 to 0.
    const auto place = [&](std::size_t glyph) {
        return glyph < layout.glyphs.size() ? layout.glyphs[glyph].character : layout.characters;
    };
    Lines lines;
    for (const TextLayout::Line& line : layout.lines)
        lines.push_back(Utf8::Encode(characters.substr(place(line.begin), place(line.end) - place(line.begin))));
    return lines;
}

float WidthOf(std::string_view text, int size = 20)
{
    return TextLayout::Of(text, {.size = size}, Plenty).Extent().x;
}

TEST(TextLayout, KernsPairs)
{
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
    // Kerning is given for size 1, hence the factor of 20.
    EXPECT_NEAR(Font::BuiltIn()->Kerning(U'A', U'V') * 20, WidthOf("AV") - WidthOf("A") - WidthOf("V"), 0.01f);
}

TEST(TextLayout, BreaksAtSpacesAndLineFeedsAndInsideAWordOnlyWhenItMust)
{
    // The extra 1 absorbs rounding and is too little for another letter.
    const float room = WidthOf("noon noon") + 1;
    const std::pair<std::string, Lines> cases[] = {
        {"", {""}},
        {"noon noon", {"noon noon"}},
        {"noon noon noon", {"noon noon", "noon"}},
        {"noon noon    noon", {"noon noon", "noon"}},
        {"noon noon    ", {"noon noon"}},
        {"no\n\non\n", {"no", "", "on", ""}},
        {"no noonnoonnoon", {"no", "noonnoon", "noon"}},
        {"nöön nöön nöön", {"nöön nöön", "nöön"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(text, {.size = 20, .wrap = true}, {room, Plenty.y}), lines) << text;

    // Even without any room a line takes one character, or the breaking would never end.
    EXPECT_EQ(LinesOf("no on", {.size = 20, .wrap = true}, {0, 0}), (Lines{"n", "o", "o", "n"}));
    EXPECT_EQ(LinesOf("no on", {.size = 20}, {0, 0}), Lines{"no on"});
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatKeepsWordsWhole)
{
    const TextStyle style{.wrap = true, .truncate = true, .bestFit = BestFit{20, 74}};
    EXPECT_EQ(TextLayout::Of("Cowrie", style, Plenty).size, 74);
    // Half a unit more than the width at 41 is too little for 42.
    EXPECT_EQ(TextLayout::Of("Cowrie", style, {WidthOf("Cowrie", 41) + 0.5f, Plenty.y}).size, 41);

    // At size 20 two lines take about 60 of the 70, and a third doesn't fit, so the rest is cut
    // off.
    const TextLayout crowded = TextLayout::Of("one two three four five six", style, {WidthOf("three"), 70});
    EXPECT_EQ(crowded.size, 20);
    EXPECT_EQ(crowded.lines.size(), 2u) << "a line is about 30 high";
}

TEST(TextLayout, TakesAnyBytes)
{
    const TextStyle style{.wrap = true, .truncate = true, .bestFit = BestFit{50, 150}};
    // The length of 5 is given because the zero byte would otherwise end the string early.
    for (const std::string& text :
         {std::string(16 << 20, 'W'), std::string(5000, '\n'), std::string("\xff\xc3(\0\r", 5),
          std::string("<b>{0}%s</b> \u202eשלום 🐚 e\u0301\u0301\u0301")}) {
        const TextLayout layout = TextLayout::Of(text, style, {964, 224});
        EXPECT_LE(layout.Extent().x, 964);
        EXPECT_LE(layout.Extent().y, 224);
    }
}

TEST(TextLayout, LeavesOutTheRestOfAnOverlongTextFromTheFirstWholeCharacterThatPassesTheLimit)
{
    // One place is left. A character made of two code points doesn't fit and is left out whole,
    // while of "ee" the first letter still fits.
    const std::string letters(TextLayout::MaxCharacters - 1, 'n');
    EXPECT_EQ(TextLayout::Of(letters + "e\u0301", {}, Plenty).characters, TextLayout::MaxCharacters - 1);
    EXPECT_EQ(TextLayout::Of(letters + "\U0001f1ec\U0001f1f7", {}, Plenty).characters, TextLayout::MaxCharacters - 1);
    EXPECT_EQ(TextLayout::Of(letters + "\r\n", {}, Plenty).characters, TextLayout::MaxCharacters - 1);
    EXPECT_EQ(TextLayout::Of(letters + "ee", {}, Plenty).characters, TextLayout::MaxCharacters);
}

TEST(TextLayout, FindsEveryGapAgainEvenInsideALigature)
{
    const TextLayout layout = TextLayout::Of("a fine office", {.size = 30}, Plenty);
    // Fewer glyphs than characters proves that the font did form a ligature here.
    ASSERT_LT(std::ssize(layout.glyphs), layout.characters);
    const std::vector<int> places = CharacterBoundaries(U"a fine office");
    ASSERT_EQ(std::ssize(places), layout.characters + 1) << "each letter a whole character";
    // A point just right of each gap must lead back to it, so gaps inside a ligature need
    // positions of their own.
    for (int place = 0; place <= layout.characters; ++place)
        EXPECT_EQ(layout.CharacterAt(layout.CaretAt(place) + 1, places), place);
    EXPECT_NEAR(layout.CaretAt(layout.characters), layout.Extent().x, 0.01f);
}

}  // namespace
}  // namespace Quillmarsh

/*
 * Checks the phrases made from numbers, dates and the tide. Month names come from a Culture that
 * the caller passes in, while the words around them stay English. For that, one test builds a
 * Polish locale, points the environment at it and reads the culture from there.
 */
#include "Demo/UI/Wording.h"

#include "Support/Locales.h"

#include <gtest/gtest.h>

namespace Quillmarsh::Demo::Wording {
namespace {

const Culture& English = Culture::English();

TEST(Wording, CountsInWordsUpToTwentyAndInPlainDigitsBeyond)
{
    const std::pair<int, std::string> cases[] = {{0, "none"},    {13, "thirteen"}, {20, "twenty"},    {21, "21"},
                                                 {1234, "1234"}, {-1, "-1"},       {-12345, "-12345"}};
    for (const auto& [n, words] : cases)
        EXPECT_EQ(Words(n), words);
}

TEST(Wording, NamesTheDay)
{
    // In a tm the months count from 0 and the days from 1, so month 0 is January and month 11
    // December.
    EXPECT_EQ(DayInWords({.tm_mday = 1, .tm_mon = 0}, English), "the first of January");
    EXPECT_EQ(DayInWords({.tm_mday = 31, .tm_mon = 11}, English), "the thirty-first of December");
    EXPECT_EQ(DayAndMonth({.tm_mday = 4, .tm_mon = 2}, English), "4 March");
}

// Polish names a month one way alone and another after a day, and would group digits with a narrow space.
TEST(Wording, TakesOnlyTheMonthsFromThePlayersLanguage)
{
    using namespace Testing;
    if (!MadeLocales::CanMake()) GTEST_SKIP() << "localedef is not installed (Debian's libc-bin has it)";
    const MadeLocales locales{"pl_PL.ISO-8859-2"};
    // The locale must exist and the environment must name it before Culture::Read looks, so these
    // three lines keep their order.
    const ScopedEnvironment environment(locales.Environment({{"LC_ALL", "pl_PL.ISO-8859-2"}}));
    const Culture polish = Culture::Read();

    EXPECT_EQ(DayInWords({.tm_mday = 14, .tm_mon = 9}, polish), "the fourteenth of październik");
    EXPECT_EQ(DayAndMonth({.tm_mday = 14, .tm_mon = 9}, polish), "14 października");
    EXPECT_EQ(Words(12345), "12345");
}

TEST(Wording, TellsTheTide)
{
    const std::pair<float, std::string_view> cases[] = {
        {0.05f, "high water"}, {0.06f, "the tide is going out"}, {0.3f, "the tide is going out"}, {0.45f, "low water"},
        {0.55f, "low water"},  {0.6f, "the tide is coming in"},  {0.95f, "high water"},
    };
    // The second argument is true in the latter half of the cycle, when the water rises. Thus 0.3
    // is going out and 0.6 is coming in, while 0.45 and 0.55 lie close enough to the middle to be
    // low water either way.
    for (const auto& [phase, words] : cases)
        EXPECT_EQ(Tide(phase, phase > 0.5f), words) << phase;
}

}  // namespace
}  // namespace Quillmarsh::Demo::Wording

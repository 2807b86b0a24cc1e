#include "Demo/UI/Wording.h"

#include <gtest/gtest.h>

namespace Quillmarsh::Demo::Wording {
namespace {

TEST(Wording, CountsInWordsUpToTwenty)
{
    const std::pair<int, std::string> cases[] = {{0, "none"}, {13, "thirteen"}, {20, "twenty"}, {21, "21"}, {-1, "-1"}};
    for (const auto& [n, words] : cases)
        EXPECT_EQ(Words(n), words);
}

TEST(Wording, NamesTheDay)
{
    EXPECT_EQ(DayInWords({.tm_mday = 1, .tm_mon = 0}), "the first of January");
    EXPECT_EQ(DayInWords({.tm_mday = 31, .tm_mon = 11}), "the thirty-first of December");
    EXPECT_EQ(DayAndMonth({.tm_mday = 4, .tm_mon = 2}), "4 March");
}

TEST(Wording, TellsTheTide)
{
    const std::pair<float, std::string_view> cases[] = {
        {0.05f, "high water"}, {0.06f, "the tide is going out"}, {0.3f, "the tide is going out"}, {0.45f, "low water"},
        {0.55f, "low water"},  {0.6f, "the tide is coming in"},  {0.95f, "high water"},
    };
    for (const auto& [phase, words] : cases)
        EXPECT_EQ(Tide(phase, phase > 0.5f), words) << phase;
}

}  // namespace
}  // namespace Quillmarsh::Demo::Wording

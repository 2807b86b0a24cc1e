/*
 * Turns counts, dates and the state of the tide into short phrases by table lookup and formatting.
 * The functions keep no state, and only the month names depend on the culture passed in.
 */
#include "Demo/UI/Wording.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace Quillmarsh::Demo::Wording {
namespace {

// clang-format off
constexpr std::array<std::string_view, 21> s_words{
    "none", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
    "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};

// The empty first entry lets a day of the month, which starts at 1, be the index as it is.
constexpr std::array<std::string_view, 32> s_ordinals{
    "", "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth",
    "eleventh", "twelfth", "thirteenth", "fourteenth", "fifteenth",
    "sixteenth", "seventeenth", "eighteenth", "nineteenth", "twentieth",
    "twenty-first", "twenty-second", "twenty-third", "twenty-fourth", "twenty-fifth",
    "twenty-sixth", "twenty-seventh", "twenty-eighth", "twenty-ninth", "thirtieth", "thirty-first"};
// clang-format on

}  // namespace

std::string Words(int n)
{
    return n >= 0 && n < std::ssize(s_words) ? std::string(s_words[n]) : std::to_string(n);
}

std::string FindCount(int n)
{
    return n == 0 ? "" : n == 1 ? "1 find" : fmt::format("{0} finds", n);
}

// The day must be within 0 to 31, since it indexes the table directly. The month is passed on as
// std::tm counts it, with January as 0.
std::string DayInWords(const std::tm& date, const Culture& culture)
{
    return fmt::format("the {0} of {1}", s_ordinals[date.tm_mday],
                       culture.MonthName(date.tm_mon, Culture::Month::StandingAlone));
}

// Some languages change a month's ending after a day, as Russian does, hence a different form from
// the one in DayInWords.
std::string DayAndMonth(const std::tm& date, const Culture& culture)
{
    return fmt::format("{} {}", date.tm_mday, culture.MonthName(date.tm_mon, Culture::Month::AfterDay));
}

// The slack times are tested first and win over `rising`: phases of 0.03 and 0.97 are both high
// water, and 0.47 is low water. In between, `rising` alone picks the words, and the phase is not
// asked for the direction.
std::string_view Tide(float phase, bool rising)
{
    constexpr float SlackWater = 0.06f;
    if (phase < SlackWater || phase > 1 - SlackWater) return "high water";
    if (std::abs(phase - 0.5f) < SlackWater) return "low water";
    return rising ? "the tide is coming in" : "the tide is going out";
}

}  // namespace Quillmarsh::Demo::Wording

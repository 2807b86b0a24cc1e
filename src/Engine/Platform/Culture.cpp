#include "Engine/Platform/Culture.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Utf8.h"

#include <locale.h>
#include <wchar.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

// The locale is read through its wide texts, which glibc holds in UCS-4 whatever the locale's codeset, so a
// Latin-2 or KOI8 locale gives the same characters as its UTF-8 twin and never stray bytes.
static_assert(sizeof(wchar_t) == sizeof(char32_t) && __STDC_ISO_10646__, "wide characters are Unicode code points");

namespace Quillmarsh::inline Engine {
namespace {

// clang-format off
constexpr std::array<std::string_view, 12> s_englishMonths{
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};
// clang-format on

/// Longer than any month's name.
constexpr std::size_t WideRoom = 64;

std::string Utf8Of(std::wstring_view wide)
{
    return Utf8::Encode(std::u32string(wide.begin(), wide.end()));
}

using Locale = std::unique_ptr<std::remove_pointer_t<locale_t>, decltype([](locale_t locale) { freelocale(locale); })>;

/// The months of the locale that `name` gives ("" reads the environment); none when it is not installed.
Locale OpenMonths(const std::string& name)
{
    Locale locale(newlocale(LC_TIME_MASK, name.c_str(), nullptr));
    if (!locale) Log::Info("[Culture] the locale for month names is not installed, so they are in English");
    return locale;
}

/// "%B" is the form that follows a day, "%OB" the one that stands alone. Empty when the locale has none.
std::string MonthIn(locale_t locale, int month, const wchar_t* format)
{
    std::tm date{};
    date.tm_mday = 1;
    date.tm_mon = month;
    wchar_t name[WideRoom];
    return Utf8Of({name, wcsftime_l(name, WideRoom, format, &date, locale)});
}

}  // namespace

Culture::Culture()
{
    for (std::size_t month = 0; month < s_englishMonths.size(); ++month)
        _standingAlone[month] = _afterDay[month] = s_englishMonths[month];
}

Culture Culture::Read(const std::string& monthLocale)
{
    Culture culture;
    if (const Locale months = OpenMonths(monthLocale)) {
        for (int month = 0; month < std::ssize(s_englishMonths); ++month) {
            std::string alone = MonthIn(months.get(), month, L"%OB");
            std::string afterDay = MonthIn(months.get(), month, L"%B");
            if (!alone.empty()) culture._standingAlone[month] = std::move(alone);
            if (!afterDay.empty()) culture._afterDay[month] = std::move(afterDay);
        }
    }
    return culture;
}

const Culture& Culture::English()
{
    static const Culture s_english;
    return s_english;
}

const Culture& Culture::Current()
{
    static PerRun<std::optional<Culture>> s_current;
    if (!*s_current) *s_current = Read();
    return **s_current;
}

const std::string& Culture::MonthName(int month, Month form) const
{
    return (form == Month::StandingAlone ? _standingAlone : _afterDay)[std::clamp(month, 0, 11)];
}

}  // namespace Quillmarsh::inline Engine

#include "Engine/Platform/Culture.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Utf8.h"

#include <locale.h>
#include <wchar.h>

#include <algorithm>
#include <ctime>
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

/// Longer than any month's name or any 64-bit number with its separators.
constexpr std::size_t WideRoom = 64;

std::string Utf8Of(std::wstring_view wide)
{
    return Utf8::Encode(std::u32string(wide.begin(), wide.end()));
}

using Locale = std::unique_ptr<std::remove_pointer_t<locale_t>, decltype([](locale_t locale) { freelocale(locale); })>;

/// One category of the locale that `name` gives ("" reads the environment); none when it is not installed.
Locale Open(int mask, const std::string& name, std::string_view part)
{
    Locale locale(newlocale(mask, name.c_str(), nullptr));
    if (!locale) Log::Info("[Culture] the locale for {} is not installed, so they are in English", part);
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

struct Culture::NumberLocale {
    Locale locale;
};

Culture::Culture()
{
    for (std::size_t month = 0; month < s_englishMonths.size(); ++month)
        _standingAlone[month] = _afterDay[month] = s_englishMonths[month];
}

Culture Culture::Read(const std::string& monthLocale, const std::string& numberLocale)
{
    Culture culture;
    if (const Locale months = Open(LC_TIME_MASK, monthLocale, "month names")) {
        for (int month = 0; month < std::ssize(s_englishMonths); ++month) {
            std::string alone = MonthIn(months.get(), month, L"%OB");
            std::string afterDay = MonthIn(months.get(), month, L"%B");
            if (!alone.empty()) culture._standingAlone[month] = std::move(alone);
            if (!afterDay.empty()) culture._afterDay[month] = std::move(afterDay);
        }
    }
    if (Locale numbers = Open(LC_NUMERIC_MASK, numberLocale, "numbers"))
        culture._numbers = std::make_shared<const NumberLocale>(std::move(numbers));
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

std::string Culture::Integer(std::int64_t number) const
{
    if (!_numbers) return std::to_string(number);
    // This thread alone writes in the player's locale, and only for this one call.
    wchar_t text[WideRoom];
    const locale_t before = uselocale(_numbers->locale.get());
    const int length = swprintf(text, WideRoom, L"%'lld", static_cast<long long>(number));
    uselocale(before);
    return length > 0 ? Utf8Of({text, static_cast<std::size_t>(length)}) : std::to_string(number);
}

}  // namespace Quillmarsh::inline Engine

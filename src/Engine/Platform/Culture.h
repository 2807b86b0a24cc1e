#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Quillmarsh::inline Engine {

/// How the player's language names the months and writes whole numbers; everything else the game says stays English.
///
/// On a desktop that is the locale, read as a desktop program reads it: LC_ALL, else LC_TIME for the months and
/// LC_NUMERIC for numbers, else LANG. Either part is English ("C") on its own when the locale that it names is not
/// installed. The process's own locale is never changed, so what is stored or sent keeps its one invariant form.
///
///     Culture::Current().MonthName(2, Culture::Month::AfterDay)   // "März" under de_DE.UTF-8
class Culture {
public:
    /// The two forms differ in some languages, Polish among them: "marzec" alone, "14 marca" after a day.
    enum class Month { StandingAlone, AfterDay };

    /// Names such as "de_DE.UTF-8"; an empty one reads the environment for that part.
    static Culture Read(const std::string& monthLocale = "", const std::string& numberLocale = "");
    static const Culture& English();
    /// The player's, as the environment was when the run began (`Application` reads it then). Main thread only.
    static const Culture& Current();

    /// `month` counts from 0 for January, as in `std::tm`. UTF-8, whatever the locale's codeset.
    const std::string& MonthName(int month, Month form) const;
    /// With the locale's grouping: "1.234" in German, "1,234" in American English and "1234" in "C". UTF-8.
    std::string Integer(std::int64_t number) const;

private:
    struct NumberLocale;

    Culture();

    std::array<std::string, 12> _standingAlone;
    std::array<std::string, 12> _afterDay;
    std::shared_ptr<const NumberLocale> _numbers;  ///< None writes plain digits.
};

}  // namespace Quillmarsh::inline Engine

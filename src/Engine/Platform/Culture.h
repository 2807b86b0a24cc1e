#pragma once

#include <array>
#include <string>

namespace Quillmarsh::inline Engine {

/// How the player's language names the months; everything else the game says stays English, numbers included.
///
/// On a desktop that is the locale, read as a desktop program reads it: LC_ALL, else LC_TIME, else LANG. The names
/// are English ("C") when the locale that it names is not installed. The process's own locale is never changed, so
/// what is stored or sent keeps its one invariant form.
///
///     Culture::Current().MonthName(2, Culture::Month::AfterDay)   // "März" under de_DE.UTF-8
class Culture {
public:
    /// The two forms differ in some languages, Polish among them: "marzec" alone, "14 marca" after a day.
    enum class Month { StandingAlone, AfterDay };

    /// Names such as "de_DE.UTF-8"; an empty one reads the environment.
    static Culture Read(const std::string& monthLocale = "");
    static const Culture& English();
    /// The player's, as the environment was when the run began (`Application` reads it then). Main thread only.
    static const Culture& Current();

    /// `month` counts from 0 for January, as in `std::tm`. UTF-8, whatever the locale's codeset.
    const std::string& MonthName(int month, Month form) const;

private:
    Culture();

    std::array<std::string, 12> _standingAlone;
    std::array<std::string, 12> _afterDay;
};

}  // namespace Quillmarsh::inline Engine

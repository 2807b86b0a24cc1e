#pragma once

#include "Engine/Platform/Culture.h"

#include <ctime>
#include <string>
#include <string_view>

/// Numbers, dates and the tide, as the screens say them: in English, but for the months' names, which are the
/// player's language's.
namespace Quillmarsh::Demo::Wording {

/// "none", "one" and so on up to "twenty"; the plain digits of any other number ("1234", "-1") in every language.
std::string Words(int n);
/// "12 finds"; nothing for none.
std::string FindCount(int n);
/// "the fourteenth of March", with the month named as it stands alone.
std::string DayInWords(const std::tm& date, const Culture& culture = Culture::Current());
/// "14 March", with the month named as it follows a day.
std::string DayAndMonth(const std::tm& date, const Culture& culture = Culture::Current());
/// `phase` runs from 0 at high water to 1 at the next.
std::string_view Tide(float phase, bool rising);

}  // namespace Quillmarsh::Demo::Wording

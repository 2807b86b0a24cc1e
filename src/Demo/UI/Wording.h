#pragma once

#include <ctime>
#include <string>
#include <string_view>

/// Numbers, dates and the tide, as the screens say them.
namespace Quillmarsh::Demo::Wording {

/// "none", "one" and so on up to "twenty"; digits for any other number.
std::string Words(int n);
/// "12 finds"; nothing for none.
std::string FindCount(int n);
/// "the fourteenth of March".
std::string DayInWords(const std::tm& date);
/// "14 March".
std::string DayAndMonth(const std::tm& date);
/// `phase` runs from 0 at high water to 1 at the next.
std::string_view Tide(float phase, bool rising);

}  // namespace Quillmarsh::Demo::Wording

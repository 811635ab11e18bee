#pragma once
// Almanac notes of a day (暦注) and the Western sign, derived from the calendar.
#include <string>

namespace tavi::yeardata {

// 六曜 from the lunisolar month (a leap month counts as its base month) and day.
std::string rokuyouName(int lunarMonth, int lunarDay);

// 十二直 from the branch of the day and the branch of the month of the solar terms.
std::string chokuName(int dayBranch, int monthBranch);

std::string weekdayName(int dayNumber);

// The sign number (1 山羊座 to 12 射手座) of the principal term the Sun last reached.
int signNumberOfTerm(int principalLongitude);
std::string signName(int signNumber);

}  // namespace tavi::yeardata

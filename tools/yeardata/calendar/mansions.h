#pragma once
// The 27 lunar mansions (二十七宿) of the days, by the traditional Japanese method:
// day 1 of each lunisolar month starts at a fixed mansion and each later day of the
// month advances one. A leap month starts where its base month does.
#include <string>

namespace tavi::yeardata {

// 0 (昴) to 26 (胃).
int mansionOf(int lunarMonth, int lunarDay);

// "X1" (昴) to "X9", "Y1" to "Y9", "Z1" to "Z9" (胃).
std::string mansionCode(int mansion);
std::string mansionName(int mansion);

}  // namespace tavi::yeardata

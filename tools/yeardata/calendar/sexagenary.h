#pragma once
// The sexagenary cycle (干支): ten heavenly stems (十干) and twelve earthly branches
// (十二支) paired in a cycle of 60. A position in the cycle is 0 (甲子) to 59 (癸亥);
// its stem is position % 10 (0 甲 to 9 癸), its branch position % 12 (0 子 to 11 亥).
#include <string>

namespace tavi::yeardata {

inline int stemOf(int position) { return position % 10; }
inline int branchOf(int position) { return position % 12; }

std::string branchName(int branch);
std::string cycleName(int position);  // "甲子" ... "癸亥"

// The one-letter code of a stem: 甲 "B", 乙 "C", ..., 癸 "K".
std::string stemCode(int stem);

// The day of a day number (2000-01-01 is 戊午, position 54).
int dayCycle(int dayNumber);

// The year beginning at 立春 of the Gregorian year (1984 is 甲子).
int yearCycle(int year);

// The month of the year beginning at 立春 of the Gregorian year; monthsSinceSpring is
// 0 for the month beginning at 立春 (寅 month) to 11 for the one beginning at 小寒.
int monthCycle(int year, int monthsSinceSpring);

// The double hour (時) holding the clock hour (0 to 23) of a day: its branch is 子 for
// 23:00 to 0:59, 丑 for 1:00 to 2:59 and so on; 23:00 already begins the next day's
// 子 hour and takes its stem from the next day.
int hourCycle(int dayCyclePosition, int hour);

// The two void branches (空亡) of a day: the branches its ten-day week (旬) lacks.
struct VoidBranches {
  int first = 0;
  int second = 0;
};
VoidBranches voidBranches(int dayCyclePosition);

}  // namespace tavi::yeardata

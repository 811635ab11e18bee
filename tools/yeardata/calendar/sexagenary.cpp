#include "tools/yeardata/calendar/sexagenary.h"

#include "tools/yeardata/calendar/calendar_names.h"

namespace tavi::yeardata {
namespace {

int wrap(int value, int modulus) { return ((value % modulus) + modulus) % modulus; }

// The position of 甲子 seen from the day number, and of the years and months.
constexpr int kDayOffset = 49;
constexpr int kCycleYear = 1984;
constexpr int kFirstMonthOfCycleYear = 2;  // 丙寅, the first month of 1984

}  // namespace

std::string branchName(int branch) { return kBranchNames[branch]; }
std::string cycleName(int position) {
  return std::string(kStemNames[stemOf(position)]) + kBranchNames[branchOf(position)];
}

std::string stemCode(int stem) { return std::string(1, static_cast<char>('B' + stem)); }

int dayCycle(int dayNumber) { return wrap(dayNumber + kDayOffset, 60); }

int yearCycle(int year) { return wrap(year - kCycleYear, 60); }

int monthCycle(int year, int monthsSinceSpring) {
  return wrap(kFirstMonthOfCycleYear + 12 * (year - kCycleYear) + monthsSinceSpring, 60);
}

int hourCycle(int dayCyclePosition, int hour) {
  // The day of the 子 hour that begins at midnight of the day, counted in double hours.
  int doubleHours = 12 * dayCyclePosition + (hour + 1) / 2;
  return wrap(doubleHours, 60);
}

VoidBranches voidBranches(int dayCyclePosition) {
  int weekStartBranch = branchOf(dayCyclePosition - stemOf(dayCyclePosition));
  return VoidBranches{wrap(weekStartBranch + 10, 12), wrap(weekStartBranch + 11, 12)};
}

}  // namespace tavi::yeardata

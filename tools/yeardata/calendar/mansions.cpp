#include "tools/yeardata/calendar/mansions.h"

#include "tools/yeardata/calendar/calendar_names.h"

namespace tavi::yeardata {
namespace {

// The mansion of day 1 of months 1 to 12: 室, 奎, 胃, 畢, 参, 鬼, 張, 角, 氐, 心, 斗, 虚.
constexpr int kFirstMansion[12] = {22, 24, 26, 1, 3, 5, 8, 11, 13, 15, 18, 20};

}  // namespace

int mansionOf(int lunarMonth, int lunarDay) { return (kFirstMansion[lunarMonth - 1] + lunarDay - 1) % 27; }

std::string mansionCode(int mansion) {
  std::string code(1, static_cast<char>('X' + mansion / 9));
  code += static_cast<char>('1' + mansion % 9);
  return code;
}

std::string mansionName(int mansion) { return kMansionNames[mansion]; }

}  // namespace tavi::yeardata

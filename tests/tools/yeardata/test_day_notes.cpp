/*
 * Checks the names of days and signs: rokuyou by lunar month and day, choku by branch, signs by
 * the longitude of their first principal term, and the weekday name.
 */
#include <gtest/gtest.h>

#include "tools/yeardata/calendar/civil_date.h"
#include "tools/yeardata/calendar/day_notes.h"

namespace tavi::yeardata {
namespace {

TEST(DayNotes, Rokuyou) {
  // Months 2 and 1 on day 1 give neighbouring names, and months 6 and 12 give the same name.
  EXPECT_EQ(rokuyouName(1, 1), "先勝");
  EXPECT_EQ(rokuyouName(2, 1), "友引");
  EXPECT_EQ(rokuyouName(6, 1), "赤口");
  EXPECT_EQ(rokuyouName(12, 1), "赤口");
  EXPECT_EQ(rokuyouName(1, 5), "大安");
}

TEST(DayNotes, ChokuStartsWith建OnTheMonthsOwnBranch) {
  // Equal arguments give 建. Raising the first argument by one gives 除, and lowering it by one
  // gives 閉, the last name of the cycle.
  EXPECT_EQ(chokuName(2, 2), "建");
  EXPECT_EQ(chokuName(3, 2), "除");
  EXPECT_EQ(chokuName(1, 2), "閉");
}

TEST(DayNotes, SignsFromTheirFirstPrincipalTerm) {
  // Longitude 270 gives sign 1, and each 30° further is one sign more: 0 is three steps on, giving
  // 4, and 240 gives 12.
  EXPECT_EQ(signNumberOfTerm(270), 1);
  EXPECT_EQ(signName(1), "山羊座");
  EXPECT_EQ(signNumberOfTerm(0), 4);
  EXPECT_EQ(signName(4), "牡羊座");
  EXPECT_EQ(signNumberOfTerm(240), 12);
  EXPECT_EQ(signName(12), "射手座");
}

TEST(DayNotes, Weekdays) { EXPECT_EQ(weekdayName(dayNumber({2000, 1, 1})), "土"); }

}  // namespace
}  // namespace tavi::yeardata

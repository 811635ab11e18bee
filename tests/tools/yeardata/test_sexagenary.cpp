/*
 * Checks the sexagenary cycle: day positions, stem codes, year, month and hour cycles, and the two
 * void branches of each ten-day week.
 */
#include <gtest/gtest.h>

#include "tools/yeardata/calendar/civil_date.h"
#include "tools/yeardata/calendar/sexagenary.h"

namespace tavi::yeardata {
namespace {

TEST(Sexagenary, DaysOfKnownDates) {
  struct Case {
    CivilDate date;
    const char* name;
    const char* stemCode;
  };
  for (const Case& c :
       {Case{{2000, 1, 1}, "戊午", "F"}, Case{{1962, 1, 8}, "丙午", "D"}, Case{{1949, 10, 1}, "甲子", "B"}}) {
    // dayCycle gives the day's position 0 to 59 in the cycle, and stemOf gives the stem of that
    // position.
    int position = dayCycle(dayNumber(c.date));
    EXPECT_EQ(cycleName(position), c.name) << c.date.year;
    EXPECT_EQ(stemCode(stemOf(position)), c.stemCode) << c.date.year;
  }
}

TEST(Sexagenary, StemCodesRunFromBToK) {
  std::string codes;
  // Stems 0 to 9 map to the letters B to K.
  for (int stem = 0; stem < 10; ++stem) codes += stemCode(stem);
  EXPECT_EQ(codes, "BCDEFGHIJK");
}

TEST(Sexagenary, YearsAndMonthsFromSpring) {
  // 1984 is the 甲子 year, so yearCycle counts from it.
  EXPECT_EQ(cycleName(yearCycle(1984)), "甲子");
  EXPECT_EQ(cycleName(yearCycle(2025)), "乙巳");
  EXPECT_EQ(cycleName(yearCycle(1800)), "庚申");
  // The first month of a 甲 or 己 year is 丙寅, of an 乙 year 戊寅.
  EXPECT_EQ(cycleName(monthCycle(1984, 0)), "丙寅");
  EXPECT_EQ(cycleName(monthCycle(1999, 0)), "丙寅");
  EXPECT_EQ(cycleName(monthCycle(2025, 0)), "戊寅");
  // Months since spring 10 and 11 are the 子 and 丑 months of the year that began at 立春 1999.
  EXPECT_EQ(cycleName(monthCycle(1999, 10)), "丙子");
  EXPECT_EQ(cycleName(monthCycle(1999, 11)), "丁丑");
  EXPECT_EQ(cycleName(monthCycle(2000, 0)), "戊寅");
}

TEST(Sexagenary, HoursOfTheDay) {
  // Cycle positions: 0 is 甲子, 54 is 戊午.
  int kou = 0;  // 甲子 day
  int bo = 54;  // 戊午 day
  EXPECT_EQ(cycleName(hourCycle(kou, 0)), "甲子");
  EXPECT_EQ(cycleName(hourCycle(kou, 1)), "乙丑");
  EXPECT_EQ(cycleName(hourCycle(kou, 12)), "庚午");
  EXPECT_EQ(cycleName(hourCycle(kou, 22)), "乙亥");
  EXPECT_EQ(cycleName(hourCycle(kou, 23)), "丙子");  // the 子 hour of the next, 乙丑, day
  EXPECT_EQ(cycleName(hourCycle(bo, 0)), "壬子");
  EXPECT_EQ(cycleName(hourCycle(bo, 23)), "甲子");
}

TEST(Sexagenary, VoidBranchesOfTheTenDayWeeks) {
  struct Case {
    int day;
    const char* voids;
  };
  // Positions 0 to 9 form one ten-day week with the voids 戌亥, and 10 to 19 have 申酉. Each week
  // moves the voids back two branches, so 40 to 49 give 寅卯 and 50 to 59 give 子丑.
  for (const Case& c : {Case{0, "戌亥"}, Case{9, "戌亥"}, Case{10, "申酉"}, Case{42, "寅卯"}, Case{59, "子丑"}}) {
    VoidBranches voids = voidBranches(c.day);
    EXPECT_EQ(branchName(voids.first) + branchName(voids.second), c.voids) << c.day;
  }
}

}  // namespace
}  // namespace tavi::yeardata

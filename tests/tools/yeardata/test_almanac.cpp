/*
 * Checks lunar months, leap months, sign changes and solar months against known dates, using one
 * Almanac built for 2016 to 2034 and shared by the whole suite. monthOf turns a civil date into
 * its day number and asks the almanac for the lunar month that holds it. lunarDay counts days from
 * that month's firstDay.
 */
#include <gtest/gtest.h>

#include "tools/yeardata/calendar/almanac.h"
#include "tools/yeardata/calendar/civil_date.h"

namespace tavi::yeardata {
namespace {

class AlmanacTest : public ::testing::Test {
 protected:
  // Built once per suite because the tests only read it. Every date the tests use lies within 2016
  // to 2034.
  static void SetUpTestSuite() { almanac = new Almanac(2016, 2034, 2); }
  static void TearDownTestSuite() { delete almanac; }

  static const LunarMonth& monthOf(CivilDate date) { return almanac->lunarMonthOf(dayNumber(date)); }
  // Day 1 is the month's first day: 2017-06-24 is a firstDay, so it gives 0 + 1 = 1.
  static int lunarDay(CivilDate date) { return dayNumber(date) - monthOf(date).firstDay + 1; }

  static Almanac* almanac;
};

Almanac* AlmanacTest::almanac = nullptr;

TEST_F(AlmanacTest, LunarNewYearsAsPublished) {
  for (CivilDate date : {CivilDate{2023, 1, 22}, CivilDate{2024, 2, 10}, CivilDate{2025, 1, 29}}) {
    const LunarMonth& month = monthOf(date);
    EXPECT_EQ(month.firstDay, dayNumber(date)) << date.year;
    EXPECT_EQ(month.number, 1) << date.year;
    EXPECT_FALSE(month.leap) << date.year;
    // The lunar year of month 1 is the civil year in which that month begins.
    EXPECT_EQ(month.year, date.year);
    // The day before ends the 12th month of the year before.
    const LunarMonth& before = almanac->lunarMonthOf(dayNumber(date) - 1);
    EXPECT_EQ(before.number, 12);
    EXPECT_EQ(before.year, date.year - 1);
  }
}

// The leap 5th month runs from 2017-06-24 through 2017-07-22. The regular 5th month holds 06-23,
// and the 6th month begins on 07-23.
TEST_F(AlmanacTest, Leap5thMonthOf2017) {
  EXPECT_EQ(monthOf({2017, 6, 23}).number, 5);
  EXPECT_FALSE(monthOf({2017, 6, 23}).leap);
  for (CivilDate date : {CivilDate{2017, 6, 24}, CivilDate{2017, 7, 22}}) {
    EXPECT_EQ(monthOf(date).number, 5);
    EXPECT_TRUE(monthOf(date).leap);
    EXPECT_FALSE(monthOf(date).byConvention);
  }
  EXPECT_EQ(lunarDay({2017, 6, 24}), 1);
  EXPECT_EQ(monthOf({2017, 7, 23}).number, 6);
  EXPECT_FALSE(monthOf({2017, 7, 23}).leap);
}

// The leap 11th month begins on 2033-12-22 and is flagged byConvention. The regular 11th month
// holds 2033-11-22, and month 1 begins on 2034-02-19.
TEST_F(AlmanacTest, Leap11thMonthOf2033ByTheConvention) {
  const LunarMonth& leap = monthOf({2033, 12, 22});
  EXPECT_EQ(leap.firstDay, dayNumber({2033, 12, 22}));
  EXPECT_EQ(leap.number, 11);
  EXPECT_TRUE(leap.leap);
  EXPECT_TRUE(leap.byConvention);
  EXPECT_EQ(leap.year, 2033);
  EXPECT_EQ(monthOf({2033, 11, 22}).number, 11);
  EXPECT_FALSE(monthOf({2033, 11, 22}).leap);
  EXPECT_EQ(monthOf({2034, 1, 20}).number, 12);
  EXPECT_EQ(monthOf({2034, 2, 19}).number, 1);
  EXPECT_EQ(monthOf({2034, 2, 19}).firstDay, dayNumber({2034, 2, 19}));
  // Only the two years around the failure of the rule are named by the convention.
  EXPECT_FALSE(monthOf({2032, 11, 30}).byConvention);
  EXPECT_FALSE(monthOf({2034, 12, 31}).byConvention);
}

TEST_F(AlmanacTest, SignChangesOf2025) {
  // The Sun enters Capricorn (sign 1) at the winter solstice, 2025-12-22 00:03 JST.
  JstMinute change = jstMinute(almanac->signChangeIn(2025, 12).jdUt);
  EXPECT_EQ(change.date(), (CivilDate{2025, 12, 22}));
  EXPECT_EQ(change.minuteOfDay, 3);
  int day = dayNumber({2025, 12, 22});
  // At 00:00 on the change day the old sign 12 still holds.
  EXPECT_EQ(almanac->signNumberAt({day, 0}), 12);
  EXPECT_EQ(almanac->signNumberAt({day, 3}), 12);  // the change minute still has the old sign
  EXPECT_EQ(almanac->signNumberAt({day, 4}), 1);
}

// A solar month is given by the spring year and the months counted since 立春. The day before 立春
// 2025 is month 11 of spring year 2024.
TEST_F(AlmanacTest, SolarMonthsBeginOnTheDayOfTheirTerm) {
  // 立春 2025 fell on 2025-02-03 (JST).
  SolarMonth before = almanac->solarMonthOf(dayNumber({2025, 2, 2}));
  SolarMonth spring = almanac->solarMonthOf(dayNumber({2025, 2, 3}));
  EXPECT_EQ(before.springYear, 2024);
  EXPECT_EQ(before.monthsSinceSpring, 11);
  EXPECT_EQ(spring.springYear, 2025);
  EXPECT_EQ(spring.monthsSinceSpring, 0);
  // termOnDay gives null on a day with no term. The ASSERT stops the test before the next line
  // dereferences that pointer.
  ASSERT_NE(almanac->termOnDay(dayNumber({2025, 2, 3})), nullptr);
  // Index 21 is 立春, counted in 15° steps from the March equinox at index 0: 315 / 15 = 21.
  EXPECT_EQ(almanac->termOnDay(dayNumber({2025, 2, 3}))->index, 21);
  EXPECT_EQ(almanac->termOnDay(dayNumber({2025, 2, 4})), nullptr);
}

// Each of these days lies one day outside the almanac's range, on either side.
TEST_F(AlmanacTest, DaysOutsideItsYearsAreRefused) {
  EXPECT_THROW(almanac->lunarMonthOf(dayNumber({2015, 12, 31})), std::out_of_range);
  EXPECT_THROW(almanac->solarMonthOf(dayNumber({2035, 1, 1})), std::out_of_range);
}

}  // namespace
}  // namespace tavi::yeardata

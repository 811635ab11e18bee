/*
 * Checks the conversions between civil dates and day numbers, the leap year rule, the conversion
 * of UT instants to JST minutes, and weekdays. The day numbers checked are the Julian Day Numbers
 * of the dates.
 */
#include <gtest/gtest.h>

#include "tools/yeardata/calendar/civil_date.h"

namespace tavi::yeardata {
namespace {

TEST(CivilDate, DayNumbersOfKnownDates) {
  struct Case {
    CivilDate date;
    int dayNumber;
  };
  // These cover a day before the 1900 non-leap February, a leap day, and dates at both ends of the
  // range.
  for (const Case& c : {Case{{1800, 1, 1}, 2378497}, Case{{1900, 3, 1}, 2415080}, Case{{2000, 1, 1}, 2451545},
                        Case{{2000, 2, 29}, 2451604}, Case{{2099, 12, 31}, 2488069}}) {
    EXPECT_EQ(dayNumber(c.date), c.dayNumber) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_EQ(civilDate(c.dayNumber), c.date);
  }
}

TEST(CivilDate, EveryDayOfTheRangeRoundTrips) {
  // Walks every day from 1799 to 2101 in step with a running counter. ASSERT stops at the first
  // mismatch instead of reporting thousands of them.
  int day = dayNumber({1799, 1, 1});
  for (int year = 1799; year <= 2101; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int d = 1; d <= daysInMonth(year, month); ++d, ++day) {
        ASSERT_EQ(dayNumber({year, month, d}), day);
        ASSERT_EQ(civilDate(day), (CivilDate{year, month, d}));
      }
}

TEST(CivilDate, LeapYearsFollowTheGregorianRule) {
  EXPECT_EQ(daysInMonth(1900, 2), 28);
  EXPECT_EQ(daysInMonth(2000, 2), 29);
  EXPECT_EQ(daysInMonth(2024, 2), 29);
  EXPECT_EQ(daysInMonth(2025, 2), 28);
}

TEST(CivilDate, InstantsAreTakenInJapanStandardTime) {
  // 2000-01-01 15:00 UT is 2000-01-02 00:00 JST; one second earlier is 23:59 of the 1st.
  double jd = 2451545.0 + 3.0 / 24.0;
  JstMinute midnight = jstMinute(jd);
  EXPECT_EQ(midnight.date(), (CivilDate{2000, 1, 2}));
  EXPECT_EQ(midnight.minuteOfDay, 0);
  JstMinute before = jstMinute(jd - 1.0 / 86400.0);
  EXPECT_EQ(before.date(), (CivilDate{2000, 1, 1}));
  EXPECT_EQ(before.hour(), 23);
  EXPECT_EQ(before.minute(), 59);
  // jstMidnight is the inverse: the UT Julian day at which the JST day begins.
  EXPECT_DOUBLE_EQ(jstMidnight(dayNumber({2000, 1, 2})), jd);
}

TEST(CivilDate, Weekdays) {
  // Sunday is 0, so Saturday is 6 and Wednesday is 3.
  EXPECT_EQ(weekday(dayNumber({2000, 1, 1})), 6);  // Saturday
  EXPECT_EQ(weekday(dayNumber({2025, 1, 1})), 3);  // Wednesday
}

}  // namespace
}  // namespace tavi::yeardata

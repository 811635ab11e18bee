#include "core/store/stored_chart_row.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

// Julian Day Number by the integer method of Fliegel and Van Flandern, as an
// independent reference.
int referenceJdn(int year, int month, int day) {
  int a = (14 - month) / 12;
  int y = year + 4800 - a;
  int m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

TEST(DayNumber, KnownJulianDayNumbers) {
  EXPECT_EQ(dayNumber(2000, 1, 1), 2451545);
  EXPECT_EQ(dayNumber(1800, 1, 1), 2378497);
  EXPECT_EQ(dayNumber(2099, 12, 31), 2488069);
}

TEST(DayNumber, LeapYearsAndYearEnds) {
  EXPECT_EQ(dayNumber(2000, 3, 1) - dayNumber(2000, 2, 28), 2);
  EXPECT_EQ(dayNumber(1900, 3, 1) - dayNumber(1900, 2, 28), 1);
  EXPECT_EQ(dayNumber(2001, 1, 1) - dayNumber(2000, 12, 31), 1);
  EXPECT_EQ(dayNumber(1901, 1, 1) - dayNumber(1900, 12, 31), 1);
}

TEST(DayNumber, MatchesReferenceOnEveryDayOfTheDataYears) {
  constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int year = 1800; year <= 2099; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= kDays[month - 1]; ++day)
        ASSERT_EQ(dayNumber(year, month, day), referenceJdn(year, month, day)) << year << "-" << month << "-" << day;
}

TEST(BirthDayValue, AddsTheClockTimeAsEntered) {
  EXPECT_EQ(birthDayValue(2000, 1, 1, 0, 0), 2451545.0);
  EXPECT_DOUBLE_EQ(birthDayValue(2000, 1, 1, 12, 30), 2451545.0 + 12.0 / 24 + 30.0 / 1440);
}

TEST(SpaceIfEmpty, BlankOnlyForEmptyText) {
  EXPECT_EQ(spaceIfEmpty(""), " ");
  EXPECT_EQ(spaceIfEmpty("D"), "D");
  EXPECT_EQ(spaceIfEmpty(" "), " ");
}

class ChartRowTest : public ::testing::Test {
 protected:
  ChartRowTest() {
    person.surname = "山田";
    person.givenName = fixedText("太郎");
    person.birthplace = "埼玉県";
    person.birthYear = 1975;
    person.birthMonth = 4;
    person.birthDay = 20;
    person.birthHour = 15;
    person.birthMinute = 31;
    person.sex = kMale;
    person.bloodType = kBloodAB;
    person.eldestChild = kEldest;
    person.workSuccess = 4;
    person.looks = 2;
    chart.branchDay = "";
    chart.branchHour = 4;
    chart.branchMinute = 5;
    chart.syuCode = "";
    chart.seiNumber = "4";
    chart.touyouCode = "";
    chart.seikuu1 = "子";
    chart.a1h = "H";
    chart.yoC = "C";
    chart.seyouCode = "牡羊";
  }

  PersonEntry person;
  ChartRecord chart;
};

TEST_F(ChartRowTest, EntryValuesArePaddedAndTyped) {
  StoredPerson row = chartRow(person, chart);
  EXPECT_EQ(row.A70AD, "山田" + std::string(18, ' '));
  EXPECT_EQ(row.A75D, "太郎" + std::string(18, ' '));
  EXPECT_EQ(row.AS74D, "埼玉県" + std::string(17, ' '));
  EXPECT_EQ(row.A2P, 1975.0);
  EXPECT_EQ(row.A3P, 4.0);
  EXPECT_EQ(row.A4P, 20.0);
  EXPECT_EQ(row.A5P, 15.0);
  EXPECT_EQ(row.A20P, 31.0);
  EXPECT_EQ(row.A98, "3");
  EXPECT_EQ(row.A97, 2.0);
  EXPECT_EQ(row.AA10, 4);
  EXPECT_EQ(row.AA9, 1);
  EXPECT_EQ(row.AS1D, 1);
  EXPECT_DOUBLE_EQ(row.A2XP, dayNumber(1975, 4, 20) + 15.0 / 24 + 31.0 / 1440);
}

TEST_F(ChartRowTest, ChartValuesBlankOnlyWhereTheRowSaysSo) {
  StoredPerson row = chartRow(person, chart);
  EXPECT_EQ(row.A71FD, "");  // branchDay and syuCode are stored as they are
  EXPECT_EQ(row.A71AD, "");
  EXPECT_EQ(row.A71A2, 4);
  EXPECT_EQ(row.A71A3, 5);
  EXPECT_EQ(row.A78AD, "4");
  EXPECT_EQ(row.A3FD, " ");
  EXPECT_EQ(row.A73AD, "子");
  EXPECT_EQ(row.A73BD, " ");
  EXPECT_EQ(row.A1HD, "H");
  EXPECT_EQ(row.A1AD, " ");
  EXPECT_EQ(row.A90AD, " ");
  EXPECT_EQ(row.A2GD, "C");
}

TEST_F(ChartRowTest, SeyouCodeGivesTheCodeOfItsFirstCharacter) {
  EXPECT_EQ(chartRow(person, chart).AA8, static_cast<int16_t>(0x89B2 - 0x10000));  // 牡 in CP932
  chart.seyouCode = "Leo";
  EXPECT_EQ(chartRow(person, chart).AA8, 'L');
  chart.seyouCode = "";
  EXPECT_EQ(chartRow(person, chart).AA8, 0);
}

}  // namespace
}  // namespace tavi

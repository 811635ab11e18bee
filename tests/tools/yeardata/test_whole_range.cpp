// Properties of the generated records over every day of 1800 to 2099.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "core/chart/chart_record.h"
#include "tools/yeardata/calendar/civil_date.h"
#include "tools/yeardata/calendar/day_record_builder.h"
#include "tools/yeardata/calendar/mansions.h"
#include "tools/yeardata/calendar/parallel.h"

namespace tavi::yeardata {
namespace {

// A one-letter code from B to K gives 0 to 9. Anything else gives -1, which the range check then
// rejects.
int stemIndex(const std::string& code) { return code.size() == 1 ? code[0] - 'B' : -1; }

// Searches the 27 codes in order. An unknown code gives -1.
int mansionIndex(const std::string& code) {
  for (int mansion = 0; mansion < 27; ++mansion)
    if (mansionCode(mansion) == code) return mansion;
  return -1;
}

// The checks that look at one year's records; `previous` is the last record of the
// year before, when there is one.
void checkYear(int year, const std::vector<DayRecord>& records, const std::optional<DayRecord>& previous,
               std::set<int>& conventionYears) {
  ASSERT_EQ(static_cast<int>(records.size()), isLeapYear(year) ? 366 : 365) << year;
  int day = dayNumber({year, 1, 1});
  for (std::size_t i = 0; i < records.size(); ++i, ++day) {
    const DayRecord& r = records[i];
    // The record before this one: earlier in this year's records, or for January 1 the last record
    // of the year before, or none on 1800-01-01.
    const DayRecord* before = i > 0 ? &records[i - 1] : previous ? &*previous : nullptr;
    CivilDate date = civilDate(day);
    ASSERT_TRUE(r.year == date.year && r.month == date.month && r.day == date.day) << year << " record " << i;

    int stem = stemIndex(r.touyouCode);
    ASSERT_TRUE(stem >= 0 && stem < 10) << r.touyouCode;
    int mansion = mansionIndex(r.syuCode);
    ASSERT_GE(mansion, 0) << r.syuCode;
    // In these records int9 holds the lunar day and int17 the lunar month.
    int lunarDay = r.int9, lunarMonth = r.int17;
    ASSERT_TRUE(lunarDay >= 1 && lunarDay <= 30 && lunarMonth >= 1 && lunarMonth <= 12);
    // int18[6] == 1 marks the year in int18[0] as named by the convention.
    if (r.int18[6] == 1) conventionYears.insert(r.int18[0]);

    if (lunarDay == 1) {
      EXPECT_EQ(mansion, mansionOf(lunarMonth, 1)) << year << "-" << r.month << "-" << r.day;
      // On the first lunar day the branch day equals the day of the civil month; the lines below
      // carry the three branch items unchanged through the lunar month.
      EXPECT_EQ(r.branchDay, std::to_string(r.day));
    }
    if (before) {
      // The stem advances one a day, wrapping from 9 back to 0.
      EXPECT_EQ(stem, (stemIndex(before->touyouCode) + 1) % 10) << year << "-" << r.month << "-" << r.day;
      if (lunarDay == 1) {
        // A lunar month has 29 or 30 days, so the day before its first is day 29 or 30.
        EXPECT_GE(before->int9, 29);
      } else {
        EXPECT_EQ(lunarDay, before->int9 + 1);
        // The mansion advances one a day, wrapping at 27. At the start of a lunar month it jumps
        // to mansionOf(month, 1), checked above.
        EXPECT_EQ(mansion, (mansionIndex(before->syuCode) + 1) % 27) << year << "-" << r.month << "-" << r.day;
        EXPECT_EQ(r.branchDay, before->branchDay);
        EXPECT_EQ(r.branchHour, before->branchHour);
        EXPECT_EQ(r.branchMinute, before->branchMinute);
      }
    }
  }
}

// One sign change per calendar month, at the moment the change items give, and the
// birth-time correction of the program gives the sign in effect at every hour.
void checkSigns(const Almanac& almanac, int year, const std::vector<DayRecord>& records,
                const std::optional<DayRecord>& next) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const DayRecord& r = records[i];
    const DayRecord* following = i + 1 < records.size() ? &records[i + 1] : next ? &*next : nullptr;
    // The records start on January 1, so day > 1 means the record before is in the same calendar
    // month, whose change items must not differ.
    if (r.day > 1) {
      const DayRecord& before = records[i - 1];
      ASSERT_TRUE(r.seiChangeDay == before.seiChangeDay && r.seiChangeHour == before.seiChangeHour &&
                  r.seiChangeMinute == before.seiChangeMinute)
          << year << "-" << r.month << "-" << r.day;
    }
    if (following) {
      bool changes = following->seiNumber != r.seiNumber;
      // The sign number differs in the next record exactly on the change day. The change day
      // itself keeps the old sign, as 2025-01-20 keeps 1 and 01-21 has 2.
      ASSERT_EQ(changes, r.day == r.seiChangeDay) << year << "-" << r.month << "-" << r.day;
      if (changes) {
        // The following record holds the next sign number, with wrapToRange bringing 12 + 1 back
        // into range.
        EXPECT_EQ(following->seiNumber, std::to_string(wrapToRange(std::stoi(r.seiNumber) + 1, 12)));
      }
    }
    // adjustSign at each whole hour must give the sign stored for that hour in hourText[hour][1].
    for (int hour = 0; hour < 24; ++hour)
      ASSERT_EQ(adjustSign(r.seiNumber, r.day, hour, 0, r.seiChangeDay, r.seiChangeHour, r.seiChangeMinute),
                r.hourText[hour][1])
          << year << "-" << r.month << "-" << r.day << " " << hour << ":00";
    if (r.day == r.seiChangeDay) {
      int day = dayNumber({r.year, r.month, r.day});
      int minute = r.seiChangeHour * 60 + r.seiChangeMinute;
      for (int m : {minute, minute + 1}) {
        // The minute after a change at 23:59 would be 1440, which belongs to the next day, so it
        // is skipped.
        if (m > 1439) continue;
        EXPECT_EQ(adjustSign(r.seiNumber, r.day, m / 60, m % 60, r.seiChangeDay, r.seiChangeHour, r.seiChangeMinute),
                  std::to_string(almanac.signNumberAt({day, m})));
      }
    }
  }
}

TEST(WholeRange, EveryYearFrom1800To2099) {
  constexpr int kFirst = 1800, kLast = 2099;
  // The two halves share one almanac and read it at the same time.
  Almanac almanac(kFirst, kLast, workerCount());
  // Two halves in parallel; the years where they meet are checked across the seam too.
  constexpr int kHalves = 2;
  std::vector<std::set<int>> conventionYears(kHalves);
  // begin serves as the half's index. Each half builds its own Ephemeris and DayRecordBuilder, and
  // gathers convention years into its own set.
  runInChunks(kHalves, kHalves, [&](int begin, int) {
    Ephemeris ephemeris;
    DayRecordBuilder builder(almanac, ephemeris);
    // With 300 years this gives 1800 to 1949 for half 0 and 1950 to 2099 for half 1.
    int from = kFirst + (kLast - kFirst + 1) * begin / kHalves;
    int to = kFirst + (kLast - kFirst + 1) * (begin + 1) / kHalves - 1;
    std::optional<DayRecord> previous;
    // Half 1 builds 1949-12-31 as well, so the first day of 1950 is also checked against its
    // predecessor.
    if (from > kFirst) previous = builder.build(dayNumber({from - 1, 12, 31}));
    std::vector<DayRecord> records = builder.buildYear(from);
    for (int year = from; year <= to; ++year) {
      std::optional<DayRecord> next;
      std::vector<DayRecord> nextRecords;
      // For 2099 there is no next year, so its last day gets no checks that need a following
      // record.
      if (year < kLast) {
        nextRecords = builder.buildYear(year + 1);
        // For 1949 this builds 1950, so half 0 also checks the sign change across the seam.
        next = nextRecords.front();
      }
      checkYear(year, records, previous, conventionYears[begin]);
      checkSigns(almanac, year, records, next);
      previous = records.back();
      // The next year's records become this year's, so within a half each year is built only once.
      records = std::move(nextRecords);
    }
  });
  std::set<int> all;
  for (const auto& years : conventionYears) all.insert(years.begin(), years.end());
  // Across all 300 years only 2032 to 2034 may be marked as named by the convention.
  EXPECT_EQ(all, (std::set<int>{2032, 2033, 2034}));
}

}  // namespace
}  // namespace tavi::yeardata

#pragma once
// The astronomical events and the lunisolar months around a run of years, computed
// once and then looked up day by day: the solar terms, the new moons and the named
// months of the 旧暦. All days are JST days (day numbers of the date in Japan).
#include <cstdint>
#include <vector>

#include "tools/yeardata/calendar/civil_date.h"
#include "tools/yeardata/calendar/solar_terms.h"

namespace tavi::yeardata {

struct LunarMonth {
  int firstDay = 0;      // the JST day of its new moon
  double newMoonUt = 0;  // that new moon
  int year = 0;          // the lunisolar year: the Gregorian year in which its 1月 begins
  int number = 0;        // 1 to 12
  bool leap = false;     // 閏月, carrying the number of the month before it
  bool byConvention = false;
};

// The month of the sexagenary month cycle that holds a day: it begins on the day of a
// sectional term (節気) and belongs to the year that begins on the day of 立春.
struct SolarMonth {
  int springYear = 0;         // Gregorian year of the 立春 that began its year
  int monthsSinceSpring = 0;  // 0 (the 寅 month from 立春) to 11 (the 丑 month from 小寒)
};

class Almanac {
 public:
  // Covers every day of the years firstYear to lastYear; the events around them (from
  // October of the year before to January two years after) are computed too, so that
  // the lunisolar years holding the first and the last day are whole. Uses `threads`
  // threads, each with its own Ephemeris.
  Almanac(int firstYear, int lastYear, int threads);

  // Throw std::out_of_range for a day outside the covered years.
  const LunarMonth& lunarMonthOf(int dayNumber) const;
  SolarMonth solarMonthOf(int dayNumber) const;
  // The term whose JST day this is, or nullptr.
  const SolarTerm* termOnDay(int dayNumber) const;

  // The last new moon at or before an instant.
  double newMoonBefore(double jdUt) const;

  // The sign number (1 to 12) in effect at a minute: that of the last entry into a sign
  // whose minute (truncated) lies before it, so that a change takes effect one minute on.
  int signNumberAt(const JstMinute& time) const;
  // The Sun's entry into a sign within a calendar month; throws std::runtime_error
  // unless there is exactly one.
  const SolarTerm& signChangeIn(int year, int month) const;

 private:
  void checkCovered(int dayNumber) const;
  // The first term whose minute is not before the key.
  std::vector<SolarTerm>::const_iterator firstTermFrom(int64_t minuteKey) const;

  int firstYear_;
  int lastYear_;
  std::vector<SolarTerm> terms_;
  std::vector<int64_t> termMinutes_;  // the JST minute of each term, as day number * 1440 + minute
  std::vector<double> newMoons_;
  std::vector<LunarMonth> months_;
};

}  // namespace tavi::yeardata

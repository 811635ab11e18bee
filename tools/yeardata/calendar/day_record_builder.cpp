/*
 * Fills one DayRecord for a JST day. It sets the civil date first, then runs the fill steps in
 * turn: cycle and solar-month fields, the lunisolar month and day with mansion and rokuyou, the
 * sign and its change this month, a cycle and sign per hour, and the Sun's and Moon's positions at
 * JST midnight. Calendar facts come from the Almanac and positions from the builder's Ephemeris.
 * buildYear calls build for each day of a Gregorian year in order. Any Almanac lookup outside its
 * years throws out of build.
 */
#include "tools/yeardata/calendar/day_record_builder.h"

#include <cmath>
#include <string>

#include "tools/yeardata/calendar/calendar_names.h"
#include "tools/yeardata/calendar/civil_date.h"
#include "tools/yeardata/calendar/day_notes.h"
#include "tools/yeardata/calendar/mansions.h"
#include "tools/yeardata/calendar/sexagenary.h"

namespace tavi::yeardata {
namespace {

// Reals are rounded to a fixed number of decimals before they become 32-bit floats.
float rounded(double value, int decimals) {
  // For example, rounded(123.45678, 3) gives 123.457 before the conversion to float.
  double scale = std::pow(10.0, decimals);
  return static_cast<float>(std::round(value * scale) / scale);
}

std::string lunarMonthName(const LunarMonth& month) {
  // A leap fifth month gives "閏5月", and a plain one gives "5月".
  return (month.leap ? kLeapMonthMark : "") + std::to_string(month.number) + kMonthMark;
}

std::string lunarDateText(const LunarMonth& month, int lunarDay) {
  return std::to_string(month.year) + kYearMark + lunarMonthName(month) + std::to_string(lunarDay) + kDayMark;
}

void fillSign(const Almanac& almanac, int dayNumber, DayRecord& record) {
  // This is the sign in effect at 00:00, where a change at exactly 00:00 does not yet count.
  int sign = almanac.signNumberAt({dayNumber, 0});
  record.seiNumber = std::to_string(sign);
  record.seyouCode = signName(sign);
  // The change fields describe the month's single sign entry even when it falls after this day.
  // signChangeIn throws if the month has none or more than one.
  JstMinute change = jstMinute(almanac.signChangeIn(record.year, record.month).jdUt);
  record.seiChangeDay = static_cast<int16_t>(change.date().day);
  record.seiChangeHour = static_cast<int16_t>(change.hour());
  record.seiChangeMinute = static_cast<int16_t>(change.minute());
}

void fillHours(const Almanac& almanac, int dayNumber, int dayPosition, DayRecord& record) {
  for (int hour = 0; hour < 24; ++hour) {
    auto& block = record.hourText[hour];
    block[0] = cycleName(hourCycle(dayPosition, hour));
    // Each hour takes the sign in effect at its first minute.
    block[1] = std::to_string(almanac.signNumberAt({dayNumber, hour * 60}));
  }
}

void fillLunarMonth(const Almanac& almanac, int dayNumber, DayRecord& record) {
  const LunarMonth& month = almanac.lunarMonthOf(dayNumber);
  // Day 1 is the new moon's JST day, so firstDay + 29 is lunar day 30.
  int lunarDay = dayNumber - month.firstDay + 1;
  int mansion = mansionOf(month.number, lunarDay);
  record.a1d = lunarDateText(month, lunarDay);
  record.syuCode = mansionCode(mansion);
  record.text3b = mansionName(mansion);
  record.text9 = lunarMonthName(month);
  record.int9 = static_cast<int16_t>(lunarDay);
  record.int17 = static_cast<int16_t>(month.number);
  record.yoB = rokuyouName(month.number, lunarDay);
  record.int18[0] = static_cast<int16_t>(month.year);
  record.int18[1] = month.leap ? 1 : 0;
  record.int18[6] = month.byConvention ? 1 : 0;

  JstMinute newMoon = jstMinute(month.newMoonUt);
  record.branchDay = std::to_string(newMoon.date().day);
  record.branchHour = static_cast<int16_t>(newMoon.hour());
  record.branchMinute = static_cast<int16_t>(newMoon.minute());

  // JST noon is midnight + 0.5; real9 holds the days elapsed since the last new moon at or before
  // it.
  double noon = jstMidnight(dayNumber) + 0.5;
  record.real9 = rounded(noon - almanac.newMoonBefore(noon), 2);
}

void fillCycles(const Almanac& almanac, int dayNumber, int dayPosition, DayRecord& record) {
  // The year and month cycles follow the solar year that starts at 立春, so a January day before 立春
  // takes the previous year.
  SolarMonth solarMonth = almanac.solarMonthOf(dayNumber);
  int yearPosition = yearCycle(solarMonth.springYear);
  int monthPosition = monthCycle(solarMonth.springYear, solarMonth.monthsSinceSpring);
  record.a1a = cycleName(yearPosition);
  record.a1b = cycleName(monthPosition);
  record.a1h = cycleName(dayPosition);
  record.touyouCode = stemCode(stemOf(dayPosition));
  // Cycle positions are stored 1-based here and in int18[4] and int18[5].
  record.int7 = static_cast<int16_t>(dayPosition + 1);
  VoidBranches voids = voidBranches(dayPosition);
  record.seikuu1 = branchName(voids.first);
  record.seikuu2 = branchName(voids.second);
  record.yoC = chokuName(branchOf(dayPosition), branchOf(monthPosition));
  record.int18[4] = static_cast<int16_t>(yearPosition + 1);
  record.int18[5] = static_cast<int16_t>(monthPosition + 1);
  // a90a is set only on a day holding a term, and otherwise keeps the DayRecord default.
  if (const SolarTerm* term = almanac.termOnDay(dayNumber)) record.a90a = kSolarTermNames[term->index];
}

void fillPositions(const Ephemeris& ephemeris, int dayNumber, DayRecord& record) {
  double midnight = jstMidnight(dayNumber);
  double sun = ephemeris.sun(midnight).longitude;
  double moon = ephemeris.moon(midnight).longitude;
  // Adding 360 keeps fmod's argument positive. Moon 10° and Sun 350° give 20°.
  double elongation = std::fmod(moon - sun + 360.0, 360.0);
  record.realGrid[0] = {rounded(sun, 3), rounded(moon, 3), rounded(elongation, 3),
                        rounded(ephemeris.deltaTSeconds(midnight), 2)};
}

}  // namespace

DayRecord DayRecordBuilder::build(int dayNumber) const {
  DayRecord record;
  CivilDate date = civilDate(dayNumber);
  record.year = static_cast<int16_t>(date.year);
  record.month = static_cast<int16_t>(date.month);
  record.day = static_cast<int16_t>(date.day);
  // The day's position in the 60-day cycle, shared by the cycle fields and the hour cycles.
  int dayPosition = dayCycle(dayNumber);

  fillCycles(almanac_, dayNumber, dayPosition, record);
  fillLunarMonth(almanac_, dayNumber, record);
  fillSign(almanac_, dayNumber, record);
  fillHours(almanac_, dayNumber, dayPosition, record);
  fillPositions(ephemeris_, dayNumber, record);
  record.yoA = weekdayName(dayNumber);
  // Day of the year, with 1 January as 1.
  record.int18[2] = static_cast<int16_t>(dayNumber - yeardata::dayNumber({date.year, 1, 1}) + 1);
  record.int18[3] = static_cast<int16_t>(weekday(dayNumber));
  return record;
}

std::vector<DayRecord> DayRecordBuilder::buildYear(int year) const {
  int first = dayNumber({year, 1, 1});
  int end = dayNumber({year + 1, 1, 1});
  std::vector<DayRecord> records;
  records.reserve(end - first);
  for (int day = first; day < end; ++day) records.push_back(build(day));
  return records;
}

}  // namespace tavi::yeardata

/*
 * Converts Gregorian dates to and from Julian Day Numbers through 400-year eras of 146097 days,
 * counting years from March. It maps UT Julian days to JST days and minutes with a fixed nine-hour
 * offset.
 */
#include "tools/yeardata/calendar/civil_date.h"

#include <cmath>

namespace tavi::yeardata {
namespace {

constexpr double kJstOffsetDays = 9.0 / 24.0;

// Rounds toward negative infinity so negative years fall in the right era; floorDiv(-1, 400) is
// −1, while −1 / 400 is 0.
int floorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

int dayNumber(const CivilDate& date) {
  // Counted from 1 March of year 0, so that the leap day ends the counting year.
  int y = date.year - (date.month <= 2);
  int era = floorDiv(y, 400);
  int yearOfEra = y - era * 400;
  int monthFromMarch = (date.month + 9) % 12;
  // Counts the day within a year that starts in March. February (monthFromMarch 11) starts at
  // (1683 + 2) / 5 = 337.
  int dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Worked example: 2000-01-01 gives y 1999, era 4, yearOfEra 399, dayOfYear 306 and dayOfEra
  // 146037. That adds up to 584388 + 146037 + 1721120 = 2451545.
  return era * 146097 + dayOfEra + 1721120;
}

CivilDate civilDate(int dayNumber) {
  int days = dayNumber - 1721120;
  int era = floorDiv(days, 146097);
  int dayOfEra = days - era * 146097;
  // Removes the leap days from the count before dividing by 365; the /146096 term keeps the last
  // day of an era in year 399.
  int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int monthFromMarch = (5 * dayOfYear + 2) / 153;
  CivilDate date;
  date.day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  date.month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  date.year = yearOfEra + era * 400 + (date.month <= 2);
  return date;
}

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// A day number begins at noon UT, so 0.5 steps back to UT midnight and 9/24 steps back to JST
// midnight; day 2451545 gives 2451544.125.
double jstMidnight(int dayNumber) { return dayNumber - 0.5 - kJstOffsetDays; }

JstMinute jstMinute(double jdUt) {
  double t = jdUt + 0.5 + kJstOffsetDays;
  double day = std::floor(t);
  int minute = static_cast<int>(std::floor((t - day) * 1440.0));
  JstMinute result;
  result.dayNumber = static_cast<int>(day);
  // Clamps 1439 in case floating error pushes the fraction to a full 1440.
  result.minuteOfDay = minute > 1439 ? 1439 : minute;
  return result;
}

// Day 2451545, a Saturday, gives 2451546 % 7 = 6.
int weekday(int dayNumber) { return (dayNumber + 1) % 7; }

}  // namespace tavi::yeardata

#pragma once
// Gregorian dates as day numbers, and instants as Japan Standard Time (UTC+9).
namespace tavi::yeardata {

struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const CivilDate&) const = default;
};

// The Julian Day Number of a Gregorian date (the day count that begins at noon of that date).
int dayNumber(const CivilDate& date);
CivilDate civilDate(int dayNumber);

bool isLeapYear(int year);
int daysInMonth(int year, int month);

// Julian day (UT) of 00:00 Japan Standard Time of the day.
double jstMidnight(int dayNumber);

// An instant in Japan Standard Time, truncated to the minute.
struct JstMinute {
  int dayNumber = 0;
  int minuteOfDay = 0;  // 0 to 1439
  CivilDate date() const { return civilDate(dayNumber); }
  int hour() const { return minuteOfDay / 60; }
  int minute() const { return minuteOfDay % 60; }
};

JstMinute jstMinute(double jdUt);

// 0 for Sunday to 6 for Saturday.
int weekday(int dayNumber);

}  // namespace tavi::yeardata

/*
 * Builds the StoredPerson row from an entry and its chart. A date becomes a day number through a
 * Julian-day formula, the birth time is added as a fraction of a day, and an empty chart text is
 * written as one blank, which storedText in stored_record.cpp reads back as empty.
 */
#include "core/store/stored_chart_row.h"

#include <cmath>

#include "core/platform/cp932.h"
#include "core/platform/fixed_text.h"

namespace tavi {

int32_t dayNumber(int32_t year, int32_t month, int32_t day) {
  // Gregorian leap rule: 1900 is not leap, 2000 is.
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  // g is 0 for January and February, dropping the month and leap corrections k and l for them.
  const double g = month <= 2 ? 0 : 1;
  const double l = leap ? 0 : -1;
  const double k = -std::floor(0.4 * month + 1.2);
  // c removes the Gregorian century days: for 2000, floor(399 / 100) = 3, so c = -floor(0.75 * 4)
  // = -3.
  const double c = -std::floor(0.75 * (std::floor((year - 1601) / 100.0) + 1));
  // Worked: 2000-01-01 gives 1 + 31 + 2452653 - 1137 + 0 - 3 = 2451545; 2000-03-01 adds k = -2 and
  // gives 2451605, 60 days later.
  return static_cast<int32_t>(day + 31.0 * month + std::floor(365.25 * (year + 4715)) - 1137 + g * (k + l) + c);
}

double birthDayValue(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute) {
  // 12:30 on 2000-01-01 gives 2451545 + 0.5 + 0.0208 = 2451545.5208.
  return dayNumber(year, month, day) + hour / 24.0 + minute / 24.0 / 60.0;
}

std::string spaceIfEmpty(std::string_view text) { return text.empty() ? std::string(" ") : std::string(text); }

StoredPerson chartRow(const PersonEntry& person, const ChartRecord& chart) {
  StoredPerson row;
  row.A70AD = fixedText(person.surname);
  row.A75D = fixedText(person.givenName);
  row.A2P = person.birthYear;
  row.A3P = person.birthMonth;
  row.A4P = person.birthDay;
  row.A5P = person.birthHour;
  row.A20P = person.birthMinute;
  // The blood type is kept as decimal text, 2 as "2", which code() in stored_record.cpp accepts
  // when read back.
  row.A98 = std::to_string(person.bloodType);
  row.A97 = person.looks;
  row.A71FD = chart.branchDay;
  row.A71A2 = chart.branchHour;
  row.A71A3 = chart.branchMinute;
  row.AS74D = fixedText(person.birthplace);
  row.AA10 = person.workSuccess;
  row.AA9 = person.eldestChild;
  row.AS1D = person.sex;
  row.A2XP = birthDayValue(person.birthYear, person.birthMonth, person.birthDay, person.birthHour, person.birthMinute);
  row.A71AD = chart.syuCode;
  row.A78AD = spaceIfEmpty(chart.seiNumber);
  row.A3FD = spaceIfEmpty(chart.touyouCode);
  row.A73AD = spaceIfEmpty(chart.seikuu1);
  row.A73BD = spaceIfEmpty(chart.seikuu2);
  row.A1HD = spaceIfEmpty(chart.a1h);
  row.A1AD = spaceIfEmpty(chart.a1a);
  row.A1BD = spaceIfEmpty(chart.a1b);
  row.A1DD = spaceIfEmpty(chart.a1d);
  row.A90AD = spaceIfEmpty(chart.a90a);
  row.A2ED = spaceIfEmpty(chart.yoA);
  row.A2FD = spaceIfEmpty(chart.yoB);
  row.A2GD = spaceIfEmpty(chart.yoC);
  // Only the CP932 code of the first character is stored, not the code text itself.
  row.AA8 = cp932FirstCharCode(chart.seyouCode);
  return row;
}

}  // namespace tavi

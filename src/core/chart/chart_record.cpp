/*
 * Derives a person's chart from the day record of their birth date. The sign number moves on by
 * one when the birth falls after that day's change time.
 */
#include "core/chart/chart_record.h"

#include <cmath>

#include "core/chart/year_data_reader.h"
#include "core/platform/decimal_text.h"

namespace tavi {

int32_t wrapToRange(int32_t x, int32_t n) {
  // Maps x into 1..n rather than 0..n-1, so any multiple of n gives n. For example, with n = 12, x
  // = 0 gives 12, x = 13 gives 1 and x = -1 gives 11.
  double r = x - n * std::floor(static_cast<double>(x) / n);
  return r == 0 ? n : static_cast<int32_t>(r);
}

std::string adjustSign(const std::string& seiNumber, int16_t recordDay, int16_t birthHour, int16_t birthMinute,
                       int16_t seiChangeDay, int16_t seiChangeHour, int16_t seiChangeMinute) {
  if (recordDay != seiChangeDay) return seiNumber;
  // A birth at exactly the change minute counts as before it. Only a later hour, or the same hour
  // with a later minute, moves the sign.
  bool afterChange = birthHour > seiChangeHour || (birthHour == seiChangeHour && birthMinute > seiChangeMinute);
  if (!afterChange) return seiNumber;
  // Reduced in 64 bits first, so any number gives a sign (the reader lets only "1" to "12" through).
  long long next = roundHalfEven(leadingNumber(seiNumber) + 1);
  // The remainder wraps into 1..12. For example, 12 + 1 = 13 and 13 % 12 = 1, giving 1; 11 + 1 =
  // 12 and 12 % 12 = 0, which wraps to 12.
  return std::to_string(wrapToRange(static_cast<int32_t>(next % 12), 12));
}

ChartRecord chartFor(const DayRecord& record, const PersonEntry& person) {
  // Every field is copied from the day record, and only seiNumber is replaced.
  ChartRecord chart = record;
  chart.seiNumber = adjustSign(record.seiNumber, record.day, person.birthHour, person.birthMinute, record.seiChangeDay,
                               record.seiChangeHour, record.seiChangeMinute);
  return chart;
}

ChartRecord loadPersonChart(const YearDataFolder& folder, const PersonEntry& person) {
  // The day record is found from the birth year, month and day, then adjusted with the birth hour
  // and minute.
  return chartFor(findDayRecord(folder, person.birthYear, person.birthMonth, person.birthDay), person);
}

}  // namespace tavi

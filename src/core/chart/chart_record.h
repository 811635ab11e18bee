#pragma once
// Each person's chart: the day record of the birth date, with the sign corrected
// for the birth time.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/chart/day_record.h"
#include "core/entry/person_entry.h"

namespace tavi {

class YearDataFolder;

// x reduced into 1..n (n > 0): r = x - n * floor(x / n), and n when r is 0.
int32_t wrapToRange(int32_t x, int32_t n);

// The sign in effect at the birth minute: on the change day a birth after the
// change minute takes the next sign (12 is followed by 1); otherwise the file's
// text is returned untouched. The next sign is the leading number of the text
// plus one, reduced into 1..12, so any text gives one of "1" to "12".
std::string adjustSign(const std::string& seiNumber, int16_t recordDay, int16_t birthHour, int16_t birthMinute,
                       int16_t seiChangeDay, int16_t seiChangeHour, int16_t seiChangeMinute);

// The chart of a person born on the day of `record` at the person's hour and minute.
ChartRecord chartFor(const DayRecord& record, const PersonEntry& person);

// The chart of the person's birth day, looked up in the year data. Throws
// YearDataError when the lookup fails.
ChartRecord loadPersonChart(const YearDataFolder& folder, const PersonEntry& person);

}  // namespace tavi

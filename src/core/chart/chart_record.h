#pragma once
// Each person's chart: the day record of the birth date, with the sign corrected
// for the birth time, filled into the reading state.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/chart/day_record.h"
#include "core/entry/person_entry.h"

namespace tavi {

struct ReadingState;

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

// Where a stored reading puts its persons' chart rows once their charts are complete.
class ChartRowSink {
 public:
  virtual ~ChartRowSink() = default;
  // Stores the rows of the persons (1 and 2, or 1 alone) together: all of them or none.
  virtual void writeChartRows(const ReadingState& state, std::initializer_list<int> persons) = 0;
};

// For readings that store nothing.
class NoChartRows final : public ChartRowSink {
 public:
  void writeChartRows(const ReadingState&, std::initializer_list<int>) override {}
};

// The chart of the person's birth day, looked up in the year data. Throws
// YearDataError when the lookup fails.
ChartRecord loadPersonChart(std::string_view programFolder, int16_t manualPaths, const PersonEntry& person);

// Fills chart1 and chart2 from the year data of both persons' birth dates; when
// writeFlag is 1 both persons' rows then go to `rows` together, so that a pair is
// stored whole or not at all: a failed lookup of person 2 stores neither.
// Throws YearDataError when a lookup fails.
void loadCharts(ReadingState& state, std::string_view programFolder, ChartRowSink& rows);

// Fills chart1 from person1 and always writes its row.
void loadPartnerChart(ReadingState& state, std::string_view programFolder, ChartRowSink& rows);

}  // namespace tavi

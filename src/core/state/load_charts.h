#pragma once
// The charts of a reading's two persons, looked up into the reading state.
namespace tavi {

struct ReadingState;
class ChartRowSink;
class YearDataFolder;

// Fills chart1 and chart2 from the year data of both persons' birth dates; when
// writeFlag is 1 both persons' rows then go to `rows` together, so that a pair is
// stored whole or not at all: a failed lookup of person 2 stores neither.
// Throws YearDataError when a lookup fails.
void loadCharts(ReadingState& state, const YearDataFolder& folder, ChartRowSink& rows);

}  // namespace tavi

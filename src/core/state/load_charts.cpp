/*
 * Looks up both persons' charts before writing anything, so a lookup that throws for either person
 * leaves no rows written; the pair's rows are then written together only when writeFlag is exactly
 * 1.
 */
#include "core/state/load_charts.h"

#include <array>

#include "core/chart/chart_record.h"
#include "core/chart/chart_rows.h"
#include "core/state/reading_state.h"

namespace tavi {

void loadCharts(ReadingState& state, const YearDataFolder& folder, ChartRowSink& rows) {
  state.chart1 = loadPersonChart(folder, state.person1);
  state.chart2 = loadPersonChart(folder, state.person2);
  if (state.writeFlag != 1) return;
  const std::array<ChartedPerson, 2> pair = {{{state.person1, state.chart1}, {state.person2, state.chart2}}};
  rows.writeChartRows(pair);
}

}  // namespace tavi

#include "core/store/store_chart_rows.h"

#include "core/shell/reading_state.h"
#include "core/store/dbase.h"
#include "core/store/stored_chart_row.h"

namespace tavi {

void StoreChartRows::writeChartRow(const ReadingState& state, int person) {
  const PersonEntry& entry = person == 1 ? state.person1 : state.person2;
  const ChartRecord& chart = person == 1 ? state.chart1 : state.chart2;
  lastNum_ = store_.appendRecord(entry.initialCode, chartRow(entry, chart));
}

}  // namespace tavi

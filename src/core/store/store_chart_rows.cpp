#include "core/store/store_chart_rows.h"

#include <vector>

#include "core/state/reading_state.h"
#include "core/store/dbase.h"
#include "core/store/stored_chart_row.h"

namespace tavi {

void StoreChartRows::writeChartRows(const ReadingState& state, std::initializer_list<int> persons) {
  std::vector<TableRow> rows;
  for (int person : persons) {
    const PersonEntry& entry = person == 1 ? state.person1 : state.person2;
    const ChartRecord& chart = person == 1 ? state.chart1 : state.chart2;
    rows.push_back({entry.initialCode, chartRow(entry, chart)});
  }
  std::vector<int32_t> nums = store_.appendRecords(rows);
  if (!nums.empty()) lastNum_ = nums.back();
}

}  // namespace tavi

/*
 * Turns each charted person into a row for their initial's table and appends all rows through the
 * store.
 */
#include "core/store/store_chart_rows.h"

#include <vector>

#include "core/store/dbase.h"
#include "core/store/stored_chart_row.h"

namespace tavi {

void StoreChartRows::writeChartRows(std::span<const ChartedPerson> persons) {
  std::vector<TableRow> rows;
  for (const ChartedPerson& charted : persons)
    rows.push_back({charted.person.initialCode, chartRow(charted.person, charted.chart)});
  std::vector<int32_t> nums = store_.appendRecords(rows);
  // An empty result leaves lastNum_ as it was.
  if (!nums.empty()) lastNum_ = nums.back();
}

}  // namespace tavi

/*
 * Looks up both charts before anything is stored, so a lookup that throws for either person leaves
 * the sink untouched; the rows are then written once, as a pair.
 */
#include "core/pair/load_charts.h"

#include "core/chart/chart_record.h"

namespace tavi {

std::array<ChartedPerson, 2> loadCharts(const PersonEntry& first, const PersonEntry& second,
                                        const YearDataFolder& folder, StorePair store, ChartRowSink& rows) {
  std::array<ChartedPerson, 2> pair{
      {{first, loadPersonChart(folder, first)}, {second, loadPersonChart(folder, second)}}};
  if (store == StorePair::Yes) rows.writeChartRows(pair);
  return pair;
}

}  // namespace tavi

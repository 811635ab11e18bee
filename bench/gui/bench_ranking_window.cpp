// The ranking window on 100,000 stored persons spread over every initial: from its opening
// to its first screen of ranked persons, beside `tavi-cli rank` of the same person as a
// whole process, so that one run gives the ratio.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_store_fixture.h"
#include "child_process.h"
#include "core/store/dbase.h"
#include "gui/store/ranking_window.h"
#include "gui_test_support.h"

namespace {

using tavi::bench::BenchTables;
using tavi::bench::kRecords;
using tavi::bench::storeWith;

void BM_RankingWindowFirstScreen(benchmark::State& state) {
  auto& bench = storeWith(kRecords, BenchTables::AllInitials);
  tavi::test::TestServices t;
  QWidget mainWindow;
  t.services.mainWindow = &mainWindow;
  tavi::DBase store;
  store.openFile(bench.path());
  const tavi::StoredList listed = store.DataListSet("KA");
  const tavi::gui::StoredPersonPick pick{
      std::get<tavi::StoredRecord>(*store.readListedRecord("KA", listed.identity(0))), 1};
  for (auto _ : state) {
    tavi::gui::RankingWindow window(t.services, store, pick, {});
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    if (!window.rank()) state.SkipWithError("the ranking failed");
    QApplication::processEvents();  // the first screen drawn
    benchmark::DoNotOptimize(window.rows().rowCount());
  }
}
BENCHMARK(BM_RankingWindowFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RankCommandLine(benchmark::State& state) {
  auto& bench = storeWith(kRecords, BenchTables::AllInitials);
  for (auto _ : state)
    if (tavi::bench::childPeakBytes({TAVI_CLI, "rank", "KA", "1", "--program-folder", bench.folder()}) < 0)
      state.SkipWithError("tavi-cli rank failed");
}
BENCHMARK(BM_RankCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

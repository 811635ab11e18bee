// The stored-records window on a table of 100,000 persons: opening it (renumber, fill
// the grid, show) and "②" on the first row (delete, relist), each beside the sqlite3
// tool doing the same store work on the same file, so that one run gives the ratios.
// Opening reports the process's peak resident set, and so does a session of opening,
// two deletes and a re-read, at its start and at its end.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <fstream>
#include <memory>

#include "bench_store_fixture.h"
#include "core/store/dbase.h"
#include "gui/store/stored_records_window.h"
#include "gui_test_support.h"
#include "sqlite3_tool.h"

namespace {

using tavi::bench::kRecords;
using tavi::bench::sqlite3Tool;
using tavi::bench::statusBytes;
using tavi::bench::storeWith;

struct ListWindowBench {
  ListWindowBench() { store.openFile(storeWith(kRecords).path()); }

  std::unique_ptr<tavi::gui::StoredRecordsWindow> open() {
    auto window = std::make_unique<tavi::gui::StoredRecordsWindow>("KA", t.services, store, mainWindow);
    window->show();
    window->load();
    QApplication::processEvents();
    return window;
  }

  tavi::test::TestServices t;
  tavi::DBase store;
  QWidget mainWindow;
};

// Counters: the process's peak resident set (VmHWM) with the window open, how far it rose
// over the run (from the resident set once freed memory went back), and SQLite's part of
// it still held by the open store afterwards, mostly its page cache.
void BM_OpenList(benchmark::State& state) {
  ListWindowBench bench;
  ::malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const int64_t before = statusBytes("VmHWM:");
  for (auto _ : state) {
    auto window = bench.open();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
  using benchmark::Counter;
  const int64_t peak = statusBytes("VmHWM:");
  state.counters["peak_rss"] = Counter(static_cast<double>(peak), Counter::kDefaults, Counter::kIs1024);
  state.counters["peak_rss_growth"] = Counter(static_cast<double>(peak - before), Counter::kDefaults, Counter::kIs1024);
  sqlite3_int64 sqliteHeld = 0, sqlitePeak = 0;
  sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &sqliteHeld, &sqlitePeak, 0);
  state.counters["sqlite_held"] = Counter(static_cast<double>(sqliteHeld), Counter::kDefaults, Counter::kIs1024);
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sqlite3ToolList(benchmark::State& state) {
  sqlite3Tool(state, storeWith(kRecords).path(), tavi::bench::kListSql);
}
BENCHMARK(BM_Sqlite3ToolList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeleteFirstRowAndRelist(benchmark::State& state) {
  ListWindowBench bench;
  auto window = bench.open();
  auto* erase = tavi::test::child<QPushButton>(*window, tavi::gui::StoredRecordsWindow::kSAKUZYO);
  for (auto _ : state) {
    window->grid().setActiveCell(1, 1);
    erase->click();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_DeleteFirstRowAndRelist)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_Sqlite3ToolDeleteFirstAndRelist(benchmark::State& state) {
  sqlite3Tool(state, storeWith(kRecords).path(), tavi::bench::kDeleteFirstAndListSql);
}
BENCHMARK(BM_Sqlite3ToolDeleteFirstAndRelist)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The window opened, "②" answered yes on two rows, then the table read anew by 検索 with
// an empty text. Counters, in MiB: the peak resident set (VmHWM, reset once the store is
// made) with the window just open, and at the end.
void BM_OpenDeleteTwiceAndRelist(benchmark::State& state) {
  ListWindowBench bench;
  auto* messages = &bench.t.messages;
  double openPeak = 0, endPeak = 0;
  for (auto _ : state) {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    auto window = bench.open();
    openPeak = std::max(openPeak, static_cast<double>(statusBytes("VmHWM:")));
    const int listed = window->grid().maxRows();
    auto* erase = tavi::test::child<QPushButton>(*window, tavi::gui::StoredRecordsWindow::kSAKUZYO);
    for (int row : {2, 1}) {
      window->grid().setActiveCell(1, row);
      messages->answers.push_back(tavi::gui::MessageAnswer::Yes);
      erase->click();
      QApplication::processEvents();
    }
    tavi::test::child(*window, tavi::gui::StoredRecordsWindow::kFindText)->clear();
    tavi::test::child<QPushButton>(*window, tavi::gui::StoredRecordsWindow::kFind)->click();
    QApplication::processEvents();
    endPeak = std::max(endPeak, static_cast<double>(statusBytes("VmHWM:")));
    state.PauseTiming();
    if (window->grid().maxRows() != listed - 2) state.SkipWithError("the two rows were not deleted");
    window.reset();
    messages->shown.clear();
    state.ResumeTiming();
  }
  using benchmark::Counter;
  constexpr double kMiB = 1024.0 * 1024.0;
  state.counters["peak_open_MB"] = Counter(openPeak / kMiB);
  state.counters["peak_end_MB"] = Counter(endPeak / kMiB);
}
BENCHMARK(BM_OpenDeleteTwiceAndRelist)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

// The stored-records window on a table of 100,000 persons: opening it (renumber, fill
// the grid, show) and "②" on the first row (delete, relist). bench_store runs the same
// listing through the sqlite3 tool for comparison.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "bench_store_fixture.h"
#include "core/store/dbase.h"
#include "gui/store/stored_records_window.h"
#include "gui_test_support.h"

namespace {

using tavi::bench::kRecords;
using tavi::bench::storeWith;

struct ListWindowBench {
  ListWindowBench() {
    store.openFile(storeWith(kRecords).path());
    t.state.currentInitial = "KA";
  }

  std::unique_ptr<tavi::gui::StoredRecordsWindow> open() {
    auto window = std::make_unique<tavi::gui::StoredRecordsWindow>(t.services, store, mainWindow);
    window->show();
    QApplication::processEvents();
    return window;
  }

  tavi::test::TestServices t;
  tavi::DBase store;
  QWidget mainWindow;
};

void BM_OpenList(benchmark::State& state) {
  ListWindowBench bench;
  for (auto _ : state) {
    auto window = bench.open();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeleteFirstRowAndRelist(benchmark::State& state) {
  ListWindowBench bench;
  auto window = bench.open();
  auto* erase = window->findChild<QPushButton*>(QStringLiteral("SAKUZYO"));
  for (auto _ : state) {
    window->grid().setActiveCell(1, 1);
    erase->click();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_DeleteFirstRowAndRelist)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

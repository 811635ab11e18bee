// Filling the grid with 100,000 rows of 32 columns, six of them texts of up to 20 Japanese
// characters and the rest numbers, cell by cell through the selected cell, then showing it:
// the time, and how far the process's peak memory rose above what it held before.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "gui/platform/qt_text.h"
#include "gui/platform/spread_grid.h"

namespace {

constexpr int kRows = 100'000;
constexpr int kCols = 32;
constexpr int kTextCols = 6;

// A field of /proc/self/status in kilobytes ("VmRSS:", "VmHWM:").
long statusKb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stol(line.substr(field.size()));
  }
  return 0;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Fourteen characters of the column, then the row number: 15 to 20 characters.
const std::string kTextStarts[kTextCols] = {"山田太郎山田太郎山田太郎山田", "鈴木花子鈴木花子鈴木花子鈴木",
                                            "東京都千代田区東京都千代田区", "昭和四十年昭和四十年昭和四十",
                                            "会社員会社員会社員会社員会社", "備考備考備考備考備考備考備考"};

void fill(tavi::gui::SpreadGrid& grid) {
  grid.setMaxCols(kCols);
  grid.setMaxRows(kRows);
  for (int r = 1; r <= kRows; ++r) {
    grid.setRow(r);
    std::string number = std::to_string(r);
    for (int c = 1; c <= kCols; ++c) {
      grid.setCol(c);
      if (c <= kTextCols) {
        grid.setText(tavi::gui::qs(kTextStarts[c - 1] + number));
      } else {
        grid.setNumber(r * 0.5 - c);
      }
    }
  }
}

// Argument 1: redrawing is off while filling.
// Freed memory goes back to the system before each run, so the peak counts this grid only.
void BM_FillAndShow(benchmark::State& state) {
  const bool redrawOff = state.range(0) == 1;
  long peakKb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    long before = statusKb("VmRSS:");
    resetPeak();
    state.ResumeTiming();

    auto grid = std::make_unique<tavi::gui::SpreadGrid>();
    grid->resize(800, 600);
    if (redrawOff) grid->setRedraw(false);
    fill(*grid);
    if (redrawOff) grid->setRedraw(true);
    grid->show();
    QApplication::processEvents();

    state.PauseTiming();
    peakKb = std::max(peakKb, statusKb("VmHWM:") - before);
    grid.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peakKb / 1024.0;
}
BENCHMARK(BM_FillAndShow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

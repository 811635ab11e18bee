// Printing a result window to a PDF file: the window drawn onto the page, its texts
// as text, as "この印刷" does when no printer is installed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include "core/entry/person_entry.h"
#include "core/platform/fixed_text.h"
#include "gui/platform/window_printer.h"
#include "gui_test_support.h"

namespace {

using tavi::gui::ResultWindowKind;

// Fills both persons and both directions' scores of a test reading state, opens the result window
// of the given kind once, then times only printing that same window to a PDF page in a temporary
// folder; each iteration makes a fresh printer writing the same file name.
void printToPdf(benchmark::State& state, ResultWindowKind kind) {
  tavi::test::TestServices t;
  tavi::ReadingState& s = t.state;
  s.person1 = {
      .surname = tavi::fixedText("山田"), .givenName = tavi::fixedText("太郎"), .sex = tavi::kMale, .initialCode = ""};
  s.person2 = {.surname = tavi::fixedText("鈴木"),
               .givenName = tavi::fixedText("花子"),
               .sex = tavi::kFemale,
               .initialCode = ""};
  s.scores12 = {.initiativeScore = -15, .seiStep = 3, .touyouStep = 1, .objectLooks = 4};
  s.scores21 = {.initiativeScore = 30, .seiStep = 9, .touyouStep = 4, .objectLooks = 2};
  t.results.open(kind);
  QWidget& window = *t.results.window(kind);
  // Handles the events queued by opening the window before the loop, so that work is not counted
  // in the first iteration.
  QApplication::processEvents();
  QTemporaryDir folder;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
    benchmark::DoNotOptimize(tavi::gui::paintWindowPage(printer, window, {}));
  }
  // Closes the result windows after the timed loop, so the next kind's run does not find this one
  // still open.
  t.results.CloseResultWindows();
}

void BM_PrintTextWindow(benchmark::State& state) { printToPdf(state, ResultWindowKind::Text); }
BENCHMARK(BM_PrintTextWindow)->Unit(benchmark::kMillisecond);

void BM_PrintSummaryWindow(benchmark::State& state) { printToPdf(state, ResultWindowKind::Summary); }
BENCHMARK(BM_PrintSummaryWindow)->Unit(benchmark::kMillisecond);

void BM_PrintDetailedWindow(benchmark::State& state) { printToPdf(state, ResultWindowKind::Detailed); }
BENCHMARK(BM_PrintDetailedWindow)->Unit(benchmark::kMillisecond);

}  // namespace

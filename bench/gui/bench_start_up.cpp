// The program's own start-up work, without the three seconds of the splash: the looks
// (translation, fonts, style, icon), the settings, the services, the main window with
// its picture, and showing it behind the splash.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTranslator>
#include <cstdio>

#include "gui/platform/program_looks.h"
#include "gui/shell/program.h"
#include "gui/shell/start_up.h"

namespace {

void BM_ProgramLooks(benchmark::State& state) {
  for (auto _ : state) {
    tavi::gui::installProgramLooks(*qApp);
    state.PauseTiming();
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) delete t;  // one translator at a time
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ProgramLooks)->Unit(benchmark::kMillisecond);

void BM_MainWindowBehindSplash(benchmark::State& state) {
  for (auto _ : state) {
    auto program = std::make_unique<tavi::gui::Program>();
    tavi::gui::showBehindSplash(program->mainWindow(), 0);
    state.PauseTiming();
    program.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MainWindowBehindSplash)->Unit(benchmark::kMillisecond);

}  // namespace

// The first start in a process is the one a user waits for (fonts and plugins load
// then), so it is timed once on its own before the repeated runs.
int main(int argc, char* argv[]) {
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  double application = clock.nsecsElapsed() / 1e6;
  tavi::gui::installProgramLooks(app);
  {
    tavi::gui::Program program;
    tavi::gui::showBehindSplash(program.mainWindow(), 0);
    std::printf("first start: %.1f ms (QApplication %.1f ms), main window enabled, splash wait excluded\n",
                clock.nsecsElapsed() / 1e6, application);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

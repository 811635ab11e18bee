// The main of the window benchmarks: a Qt application with the program's looks
// (offscreen unless a platform is set), then the registered benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "gui/platform/program_looks.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tavi::gui::installProgramLooks(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

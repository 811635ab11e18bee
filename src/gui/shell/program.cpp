#include "gui/shell/program.h"

#include "core/platform/program_folder.h"
#include "core/shell/program_settings.h"
#include "gui/platform/program_end.h"

namespace tavi::gui {

Program::Program()
    : printer_(messages_, QtWindowPrinter::documentsFolder()),
      services_{
          .state = state_,
          .programFolder = executableFolder(),
          .messages = messages_,
          .help = help_,
          .placements = placements_,
          .printer = printer_,
          .questions = questions_,
          .chartRows = chartRows_,
          .images = images_,
          .results = results_,
          .endProgram = endProgramNow,
          .store = &storeWindows_,
      } {
  services_.state.manualPaths = readManualPaths(services_.programFolder);
  try {
    store_.DataFileOpen(services_.programFolder, services_.state.manualPaths);
  } catch (const StoreError&) {
    // Start-up goes on; the store repeats the failure, with its message, when it is used.
  }
  mainWindow_ = std::make_unique<MainWindow>(services_);
}

}  // namespace tavi::gui

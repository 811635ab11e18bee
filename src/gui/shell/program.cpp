#include "gui/shell/program.h"

#include "core/settings/program_settings.h"
#include "core/store/user_program_folder.h"
#include "gui/platform/busy_cursor.h"
#include "gui/platform/program_end.h"

namespace tavi::gui {

Program::Program()
    : printer_(messages_, QtWindowPrinter::documentsFolder()),
      services_{
          .state = state_,
          // The executable's own folder, or the per-user folder of an installed program.
          .folders = programDataFolders(),
          .messages = messages_,
          .help = help_,
          .placements = placements_,
          .printer = printer_,
          .questions = questions_,
          .chartRows = chartRows_,
          .images = images_,
          .endProgram = endProgramNow,
      } {
  services_.results = &results_;
  services_.store = &storeWindows_;
  services_.files = &files_;
  // A store another program holds is waited for with the windows repainting.
  store_.setWhileWaiting(repaintWhileWaiting);
  try {
    store_.DataFileOpen(readProgramSettings(services_.folders.program));
  } catch (const StoreError&) {
    // Start-up goes on; the store repeats the failure, with its message, when it is used.
  }
  mainWindow_ = std::make_unique<MainWindow>(services_);
}

}  // namespace tavi::gui

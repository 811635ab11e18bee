#pragma once
// The program's wiring: the reading state, the settings, the platform services, the
// result windows and the main window.
#include <memory>

#include "core/store/dbase.h"
#include "core/store/store_chart_rows.h"
#include "gui/forms/program_services.h"
#include "gui/forms/reading_state.h"
#include "gui/platform/file_dialogs.h"
#include "gui/platform/help_viewer.h"
#include "gui/platform/image_list.h"
#include "gui/platform/input_box.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/registry_settings.h"
#include "gui/platform/window_printer.h"
#include "gui/results/result_windows.h"
#include "gui/shell/main_window.h"
#include "gui/store/store_windows.h"

namespace tavi::gui {

class Program {
 public:
  // Start-up up to the loaded main window: the program's folders, the pair store
  // and the services.
  Program();

  MainWindow& mainWindow() { return *mainWindow_; }

 private:
  ReadingState state_;  // the current reading, for the whole run
  QtMessageBoxes messages_;
  QtFileDialogs files_;
  HelpViewer help_;
  RegistrySettings placements_;
  QtWindowPrinter printer_;
  InputBoxQuestions questions_;
  DBase store_;
  StoreChartRows chartRows_{store_};  // "データをファイルに書く（&N）" appends both persons here
  ImageList images_;
  ProgramServices services_;
  ResultWindows results_{services_};
  StoreWindows storeWindows_{services_, store_};  // "データをファイルから入力(&O)", "ﾃﾞｰﾀ作成(&D)"
  std::unique_ptr<MainWindow> mainWindow_;
};

}  // namespace tavi::gui

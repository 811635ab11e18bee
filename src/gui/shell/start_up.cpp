/*
 * Shows the main window disabled behind a splash, waits the given seconds, then enables it. The
 * splash is destroyed on return.
 */
#include "gui/shell/start_up.h"

#include <QApplication>

#include "gui/platform/timed_wait.h"
#include "gui/shell/main_window.h"
#include "gui/shell/splash_window.h"

namespace tavi::gui {

void showBehindSplash(MainWindow& mainWindow, float seconds) {
  mainWindow.setEnabled(false);
  mainWindow.show();
  SplashWindow splash;
  QApplication::processEvents();
  WaitSeconds(seconds);
  mainWindow.setEnabled(true);
}

}  // namespace tavi::gui

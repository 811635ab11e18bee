/*
 * Restores, shows, raises and activates a window.
 */
#include "gui/platform/bring_forward.h"

#include <QWidget>

namespace tavi::gui {

void bringForward(QWidget& window) {
  // Only the minimised flag is cleared, so a maximised window stays maximised.
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace tavi::gui

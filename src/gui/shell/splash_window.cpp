#include "gui/shell/splash_window.h"

#include <QScreen>

#include "core/platform/twips.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_text.h"
#include "resources/texts/messages.h"

namespace tavi::gui {

// Above every other window, the main window included, until it closes.
SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowTitle(qs(messages::kTitle));  // shown nowhere; a screen reader names the window by it
  setFixedSize(twipsToPixels(9585), twipsToPixels(5265));
  placeControl(*this, kImage1)->setPicture(QStringLiteral("images/splash.svg"));

  QRect screen = this->screen()->geometry();
  move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
  show();
}

}  // namespace tavi::gui

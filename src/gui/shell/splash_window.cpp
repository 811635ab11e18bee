#include "gui/shell/splash_window.h"

#include <QLabel>
#include <QScreen>

#include "core/platform/twips.h"
#include "gui/platform/image_list.h"

namespace tavi::gui {

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSplash"));
  QSize size(twipsToPixels(9585), twipsToPixels(5265));
  setFixedSize(size);
  auto* picture = new QLabel(this);
  picture->setGeometry(rect());
  picture->setPixmap(svgPicture(QStringLiteral("images/splash.svg"), size));

  QRect screen = this->screen()->geometry();
  move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
  show();
}

}  // namespace tavi::gui

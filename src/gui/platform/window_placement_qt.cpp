#include "gui/platform/window_placement_qt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "core/platform/twips.h"
#include "gui/platform/qt_text.h"

namespace tavi::gui {
namespace {

// How much of a window's top must lie on a screen for the user to grab its title bar.
constexpr int kGrabbableWidth = 120;
constexpr int kGrabbableHeight = 30;

// The top-left corner moved, when needed, so that the window's top lies on a screen.
QPoint onAScreen(QPoint topLeft, QSize size) {
  QRect grabbable(topLeft, QSize(std::min(size.width(), kGrabbableWidth), kGrabbableHeight));
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (const QScreen* screen : screens) {
    if (screen->availableGeometry().intersected(grabbable).size().width() >= grabbable.width() / 2) return topLeft;
  }
  QRect home = QGuiApplication::primaryScreen()->availableGeometry();
  return {std::clamp(topLeft.x(), home.left(), std::max(home.left(), home.right() - size.width())),
          std::clamp(topLeft.y(), home.top(), std::max(home.top(), home.bottom() - size.height()))};
}

}  // namespace

void applySavedPlacement(QWidget& window, PlacementStore& store) {
  auto placement = RestoreWindowPlacement(store, utf8(window.objectName()));
  if (!placement) return;
  QSize size(twipsToPixels(placement->width), twipsToPixels(placement->height));
  window.setWindowState(Qt::WindowNoState);
  if (window.minimumSize() == window.maximumSize()) {
    // A window of fixed size keeps at least its designed size: a stored size can neither
    // cut off its controls nor make it vanish.
    size = size.expandedTo(window.minimumSize());
    window.setFixedSize(size);
  } else {
    window.resize(size.expandedTo(window.minimumSizeHint()).expandedTo({kGrabbableWidth, kGrabbableHeight}));
  }
  window.move(onAScreen({twipsToPixels(placement->left), twipsToPixels(placement->top)}, window.size()));
}

void rememberPlacement(const QWidget& window, PlacementStore& store) {
  // pos() is the frame's corner, as move() takes it; size() is the client area's.
  SaveWindowPlacement(store, utf8(window.objectName()),
                      {pixelsToTwips(window.y()), pixelsToTwips(window.x()), pixelsToTwips(window.height()),
                       pixelsToTwips(window.width())});
}

}  // namespace tavi::gui

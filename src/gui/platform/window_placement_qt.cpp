#include "gui/platform/window_placement_qt.h"

#include <QWidget>

#include "core/platform/twips.h"
#include "gui/platform/qt_text.h"

namespace tavi::gui {

void applySavedPlacement(QWidget& window, PlacementStore& store) {
  auto placement = RestoreWindowPlacement(store, utf8(window.objectName()));
  if (!placement) return;
  QSize size(twipsToPixels(placement->width), twipsToPixels(placement->height));
  window.setWindowState(Qt::WindowNoState);
  window.move(twipsToPixels(placement->left), twipsToPixels(placement->top));
  if (window.minimumSize() == window.maximumSize()) {
    window.setFixedSize(size);
  } else {
    window.resize(size);
  }
}

void rememberPlacement(const QWidget& window, PlacementStore& store) {
  SaveWindowPlacement(store, utf8(window.objectName()),
                      {pixelsToTwips(window.y()), pixelsToTwips(window.x()), pixelsToTwips(window.height()),
                       pixelsToTwips(window.width())});
}

}  // namespace tavi::gui

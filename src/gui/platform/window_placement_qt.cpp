#include "gui/platform/window_placement_qt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "core/platform/twips.h"
#include "gui/platform/qt_text.h"

namespace tavi::gui {
namespace {

// The least size a resizable window is given, so that the user can still grab it.
constexpr QSize kGrabbable(120, 30);

// The available area of the screen the window opens on: the one holding its stored
// top-left corner, else the primary screen.
QRect openingArea(QPoint topLeft) {
  const QScreen* screen = QGuiApplication::screenAt(topLeft);
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

// The stored rectangle kept on the area: no larger than the area but never smaller than
// `least`, then moved as little as needed to lie inside it (its top-left corner inside
// when `least` is larger than the area).
QRect clampedTo(const QRect& area, QPoint topLeft, QSize size, QSize least) {
  size = size.boundedTo(area.size()).expandedTo(least);
  int left = std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.left() + area.width() - size.width()));
  int top = std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.top() + area.height() - size.height()));
  return {QPoint(left, top), size};
}

}  // namespace

void placeFirstOnScreen(QWidget& window) {
  const QWidget* active = QApplication::activeWindow();
  const QScreen* screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // What the window manager adds around a window, as it framed the active one (nothing
  // before any window is shown, or without a window manager).
  const QMargins frame = active && active->windowHandle() ? active->windowHandle()->frameMargins() : QMargins();
  // A window the user may size is made to fit the screen; one of fixed size keeps its size.
  if (window.minimumSize() != window.maximumSize())
    window.resize(window.size().boundedTo(area.size().shrunkBy(frame)).expandedTo(window.minimumSizeHint()));
  QRect framed(window.pos(), window.size().grownBy(frame));
  if (!window.testAttribute(Qt::WA_Moved)) framed.moveCenter(area.center());  // no designed position
  window.move(clampedTo(area, framed.topLeft(), framed.size(), framed.size()).topLeft());
}

void applySavedPlacement(QWidget& window, PlacementStore& store) {
  auto placement = RestoreWindowPlacement(store, utf8(window.objectName()));
  if (!placement) {
    placeFirstOnScreen(window);
    return;
  }
  // A window of fixed size keeps at least its designed size: a stored size can neither
  // cut off its controls nor make it vanish.
  const bool fixed = window.minimumSize() == window.maximumSize();
  const QSize least = fixed ? window.minimumSize() : window.minimumSizeHint().expandedTo(kGrabbable);
  const QPoint topLeft(twipsToPixels(placement->left), twipsToPixels(placement->top));
  const QRect placed = clampedTo(openingArea(topLeft), topLeft,
                                 QSize(twipsToPixels(placement->width), twipsToPixels(placement->height)), least);
  window.setWindowState(Qt::WindowNoState);
  if (fixed) {
    window.setFixedSize(placed.size());
  } else {
    window.resize(placed.size());
  }
  window.move(placed.topLeft());
}

void rememberPlacement(const QWidget& window, PlacementStore& store) {
  // pos() is the frame's corner, as move() takes it; size() is the client area's.
  SaveWindowPlacement(store, utf8(window.objectName()),
                      {pixelsToTwips(window.y()), pixelsToTwips(window.x()), pixelsToTwips(window.height()),
                       pixelsToTwips(window.width())});
}

}  // namespace tavi::gui

/*
 * Helpers the windows share: painting a window's background in one colour, and linking tab focus
 * through controls in list order.
 */
#include "gui/forms/window_setup.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tavi::gui {

void fillBackground(QWidget& window, const QColor& colour) {
  QPalette colours = window.palette();
  colours.setColor(QPalette::Window, colour);
  window.setPalette(colours);
  // Without auto-fill, the palette's Window colour is not painted behind the widget.
  window.setAutoFillBackground(true);
}

void setTabChain(const QList<QWidget*>& order) {
  // Each step links one control to the next, so a list of fewer than two makes no call.
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace tavi::gui

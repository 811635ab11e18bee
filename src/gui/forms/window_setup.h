#pragma once
// What the windows set up alike: the background colour and the tab chain.
#include <QList>

class QColor;
class QWidget;

namespace tavi::gui {

// The window's client area filled with the colour.
void fillBackground(QWidget& window, const QColor& colour);

// Tab goes through the controls in the given order.
void setTabChain(const QList<QWidget*>& order);

}  // namespace tavi::gui

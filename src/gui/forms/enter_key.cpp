/*
 * Turns Enter into a click on the focused push button or a Tab move from the focused radio button.
 * Any Enter is marked handled, even on other widgets.
 */
#include "gui/forms/enter_key.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace tavi::gui {
namespace {

bool isEnterKey(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

// The focus goes where Tab would take it from the control.
void moveOn(QWidget& control) {
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  // Sending a synthetic Tab to the control makes Qt move the focus on from there.
  QCoreApplication::sendEvent(&control, &tab);
}

}  // namespace

bool takeEnterKey(const QWidget& window, QKeyEvent& event) {
  if (!isEnterKey(event)) return false;
  QWidget* focus = window.focusWidget();
  if (auto* button = qobject_cast<QPushButton*>(focus)) {
    // A disabled button is not clicked, but the Enter is still consumed below.
    if (button->isEnabled() && !event.isAutoRepeat()) button->click();
  } else if (qobject_cast<QRadioButton*>(focus)) {
    moveOn(*focus);
  }
  event.accept();
  return true;
}

}  // namespace tavi::gui

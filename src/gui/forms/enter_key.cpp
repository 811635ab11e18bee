#include "gui/forms/enter_key.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tavi::gui {
namespace {

bool isEnterKey(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

}  // namespace

bool enterPressesFocusedButton(const QWidget& window, QKeyEvent& event) {
  if (!isEnterKey(event)) return false;
  auto* button = qobject_cast<QPushButton*>(window.focusWidget());
  if (button && button->isEnabled() && !event.isAutoRepeat()) button->click();
  event.accept();
  return true;
}

}  // namespace tavi::gui

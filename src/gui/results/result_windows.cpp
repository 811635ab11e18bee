#include "gui/results/result_windows.h"

namespace tavi::gui {

void ResultWindows::add(QWidget& window) {
  window.setAttribute(Qt::WA_DeleteOnClose);
  windows_[window.objectName()] = &window;
}

QWidget* ResultWindows::window(const QString& name) const {
  auto it = windows_.find(name);
  return it == windows_.end() ? nullptr : it->second.data();
}

void ResultWindows::CloseResultWindows() {
  for (const char* name : {"Form6", "Form7", "Form10", "Form17"}) {
    if (QWidget* w = window(QString::fromLatin1(name))) w->close();  // a window already closing stays as it is
  }
}

}  // namespace tavi::gui

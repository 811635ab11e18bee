#pragma once
// The hourglass over every window while work that may take long runs on the one thread:
// a store held by another program (waited for up to its busy timeout), the listing of a
// large table. The windows are repainted first, so they show the state the work starts
// from; user input waits until the work is done.
#include <QApplication>

namespace tavi::gui {

// Lets the windows repaint (and timers run) while the one thread waits; clicks and keys
// wait until the work is done.
inline void repaintWhileWaiting() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

class BusyCursor {
 public:
  BusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    repaintWhileWaiting();
  }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace tavi::gui

/*
 * Holds one guarded pointer per window kind. A window deleted on close reads as null, so the next
 * open loads it again from the current reading, while a hidden window is reused as it is.
 */
#include "gui/results/result_windows.h"

#include "gui/platform/bring_forward.h"
#include "gui/results/result_window_loaders.h"

namespace tavi::gui {

ResultWindows::ResultWindows(ProgramServices& services) : services_(services) {}

void ResultWindows::show(std::shared_ptr<const Reading> reading) {
  setReading(std::move(reading));
  open(ResultWindowKind::Summary);
}

void ResultWindows::open(ResultWindowKind kind) {
  // open does nothing until show or setReading has supplied a reading.
  if (!reading_) return;  // no reading yet
  QWidget* w = window(kind);
  // The slot is null if the window was never loaded or was deleted after closing. Loading
  // registers the new window through add.
  if (!w) w = loadResultWindow(kind, services_, reading_);
  bringForward(*w);
}

void ResultWindows::add(ResultWindowKind kind, QWidget& window) {
  // Closing deletes the window, and the QPointer then empties its slot by itself.
  window.setAttribute(Qt::WA_DeleteOnClose);
  windows_[slotOf(kind)] = &window;
}

void ResultWindows::forget(QWidget& window) {
  for (QPointer<QWidget>& w : windows_) {
    if (w == &window) w = nullptr;
  }
}

QWidget* ResultWindows::window(ResultWindowKind kind) const { return windows_[slotOf(kind)].data(); }

void ResultWindows::CloseResultWindows() {
  // Windows close in kResultWindowCloseOrder, not in slot order.
  for (ResultWindowKind kind : kResultWindowCloseOrder) {
    if (QWidget* w = window(kind)) w->close();  // a window already closing stays as it is
  }
}

}  // namespace tavi::gui

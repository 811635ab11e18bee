#pragma once
// The result windows of the current reading, as the windows reach them: one of each row of
// kResultWindowDesigns.
#include <memory>

#include "core/pair/reading.h"
#include "gui/forms/result_window_designs.h"

class QWidget;

namespace tavi::gui {

class ResultWindowSet {
 public:
  virtual ~ResultWindowSet() = default;

  // Makes the reading the one the windows show, and opens its summary. A reading starts
  // from the menu, which every result window of the reading before has unloaded.
  virtual void show(std::shared_ptr<const Reading> reading) = 0;

  // Shows the window without modality, restored when minimised, and brings it to the
  // front: one hidden by "閉じる" as it was, one not loaded (never, or closed by its close
  // box) loaded anew from the reading last shown.
  virtual void open(ResultWindowKind kind) = 0;

  // Keeps track of a loaded result window of that kind; closing it unloads (deletes) it.
  virtual void add(ResultWindowKind kind, QWidget& window) = 0;

  // Stops tracking a window that is unloading, so the next open loads it anew.
  virtual void forget(QWidget& window) = 0;

  // The loaded window of that kind, or null.
  virtual QWidget* window(ResultWindowKind kind) const = 0;

  // Unloads them in kResultWindowCloseOrder, ignoring any that is not loaded.
  virtual void CloseResultWindows() = 0;
};

}  // namespace tavi::gui

#pragma once
// The result windows of the current reading, one of each row of kResultWindowDesigns. A window
// hidden by "閉じる" comes back as it was; one closed by its close box is unloaded and
// loads anew, from the same reading, the next time it is opened.
#include <QPointer>
#include <QWidget>
#include <array>

#include "gui/forms/result_window_set.h"

namespace tavi::gui {

struct ProgramServices;

class ResultWindows final : public ResultWindowSet {
 public:
  // The services are only used once a window is opened.
  explicit ResultWindows(ProgramServices& services);

  void show(std::shared_ptr<const Reading> reading) override;
  // The reading the windows loaded from now on show, without opening any.
  void setReading(std::shared_ptr<const Reading> reading) { reading_ = std::move(reading); }
  void open(ResultWindowKind kind) override;
  void add(ResultWindowKind kind, QWidget& window) override;
  void forget(QWidget& window) override;
  QWidget* window(ResultWindowKind kind) const override;
  void CloseResultWindows() override;

 private:
  ProgramServices& services_;
  std::shared_ptr<const Reading> reading_;
  std::array<QPointer<QWidget>, kResultWindowCount> windows_;  // by ResultWindowKind
};

}  // namespace tavi::gui

#include "gui/results/result_windows.h"

#include "core/state/reading_results.h"
#include "gui/forms/program_services.h"
#include "gui/platform/bring_forward.h"
#include "gui/results/compatibility_window.h"
#include "gui/results/detailed_window.h"
#include "gui/results/summary_window.h"
#include "gui/results/text_window.h"

namespace tavi::gui {
namespace {

std::size_t slot(ResultWindowKind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

ResultWindows::ResultWindows(ProgramServices& services) : services_(services) {}

void ResultWindows::open(ResultWindowKind kind) {
  QWidget* w = window(kind);
  if (!w) w = load(kind);
  bringForward(*w);
}

QWidget* ResultWindows::load(ResultWindowKind kind) {
  switch (kind) {
    case ResultWindowKind::Summary: return new SummaryWindow(services_);
    case ResultWindowKind::Detailed: return new DetailedWindow(services_);
    case ResultWindowKind::Text:
      // The texts are composed each time the window loads, from empty buffers.
      ComposeBothFeelingTexts(services_.state);
      return new TextWindow(services_);
    case ResultWindowKind::Compatibility:
      ComposeCompatibilityText(services_.state);
      return new CompatibilityWindow(services_);
  }
  return nullptr;
}

void ResultWindows::add(ResultWindowKind kind, QWidget& window) {
  window.setAttribute(Qt::WA_DeleteOnClose);
  windows_[slot(kind)] = &window;
}

void ResultWindows::forget(QWidget& window) {
  for (QPointer<QWidget>& w : windows_) {
    if (w == &window) w = nullptr;
  }
}

QWidget* ResultWindows::window(ResultWindowKind kind) const { return windows_[slot(kind)].data(); }

void ResultWindows::CloseResultWindows() {
  for (ResultWindowKind kind : {ResultWindowKind::Detailed, ResultWindowKind::Text, ResultWindowKind::Compatibility,
                                ResultWindowKind::Summary}) {
    if (QWidget* w = window(kind)) w->close();  // a window already closing stays as it is
  }
}

}  // namespace tavi::gui

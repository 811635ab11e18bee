#include "gui/results/result_window_loaders.h"

#include <array>

#include "core/state/reading_results.h"
#include "gui/forms/program_services.h"
#include "gui/results/compatibility_window.h"
#include "gui/results/detailed_window.h"
#include "gui/results/summary_window.h"
#include "gui/results/text_window.h"

namespace tavi::gui {
namespace {

struct ResultWindowLoader {
  ResultWindowKind kind;
  QWidget* (*load)(ProgramServices& services);
};

template <typename Window>
QWidget* create(ProgramServices& services) {
  return new Window(services);
}

// The composed texts are made each time their window loads, from empty buffers.
QWidget* composeAndCreateText(ProgramServices& services) {
  ComposeBothFeelingTexts(services.state);
  return create<TextWindow>(services);
}

QWidget* composeAndCreateCompatibility(ProgramServices& services) {
  ComposeCompatibilityText(services.state);
  return create<CompatibilityWindow>(services);
}

// In the order of kResultWindowDesigns.
constexpr std::array<ResultWindowLoader, kResultWindowCount> kLoaders{{
    {ResultWindowKind::Summary, &create<SummaryWindow>},
    {ResultWindowKind::Detailed, &create<DetailedWindow>},
    {ResultWindowKind::Text, &composeAndCreateText},
    {ResultWindowKind::Compatibility, &composeAndCreateCompatibility},
}};

static_assert(
    [] {
      for (std::size_t i = 0; i < kResultWindowCount; ++i)
        if (kLoaders[i].kind != kResultWindowDesigns[i].kind) return false;
      return true;
    }(),
    "the loaders follow the rows of kResultWindowDesigns, in the same order");

}  // namespace

QWidget* loadResultWindow(ResultWindowKind kind, ProgramServices& services) {
  return kLoaders[slotOf(kind)].load(services);
}

}  // namespace tavi::gui

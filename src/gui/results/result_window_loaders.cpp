/*
 * Maps each result window kind to a function that constructs that window type from the services
 * and the reading. The table is indexed by slotOf(kind), so its rows must follow
 * kResultWindowDesigns. A compile-time check enforces that order, so a mismatch stops the build
 * instead of loading the wrong window.
 */
#include "gui/results/result_window_loaders.h"

#include <array>

#include "gui/forms/program_services.h"
#include "gui/results/compatibility_window.h"
#include "gui/results/detailed_window.h"
#include "gui/results/summary_window.h"
#include "gui/results/text_window.h"

namespace tavi::gui {
namespace {

struct ResultWindowLoader {
  ResultWindowKind kind;
  // A plain function pointer keeps the table constexpr.
  QWidget* (*load)(ProgramServices& services, std::shared_ptr<const Reading> reading);
};

template <typename Window>
QWidget* create(ProgramServices& services, std::shared_ptr<const Reading> reading) {
  return new Window(services, std::move(reading));
}

// In the order of kResultWindowDesigns.
constexpr std::array<ResultWindowLoader, kResultWindowCount> kLoaders{{
    {ResultWindowKind::Summary, &create<SummaryWindow>},
    {ResultWindowKind::Detailed, &create<DetailedWindow>},
    {ResultWindowKind::Text, &create<TextWindow>},
    {ResultWindowKind::Compatibility, &create<CompatibilityWindow>},
}};

// The check runs at compile time: reordering either table without the other fails the build.
static_assert(
    [] {
      for (std::size_t i = 0; i < kResultWindowCount; ++i)
        if (kLoaders[i].kind != kResultWindowDesigns[i].kind) return false;
      return true;
    }(),
    "the loaders follow the rows of kResultWindowDesigns, in the same order");

}  // namespace

QWidget* loadResultWindow(ResultWindowKind kind, ProgramServices& services, std::shared_ptr<const Reading> reading) {
  // slotOf(kind) is used as the row index, which holds only because of the order checked above.
  return kLoaders[slotOf(kind)].load(services, std::move(reading));
}

}  // namespace tavi::gui

#pragma once
// Both persons' charts as a reading from the windows takes them: from the year data the
// settings give now, with StorePair::Yes also storing both persons (both or neither).
#include <array>
#include <functional>
#include <optional>

#include "core/pair/load_charts.h"
#include "gui/forms/program_services.h"

namespace tavi::gui {

// The charts, or nothing after the failure was said: a year data failure that ends the
// program ends it; after any other, `afterSaid` runs (the way back to the menu, say).
std::optional<std::array<ChartedPerson, 2>> loadChartsOrSay(ProgramServices& services, const PersonEntry& first,
                                                            const PersonEntry& second, StorePair store,
                                                            const std::function<void()>& afterSaid = {});

}  // namespace tavi::gui

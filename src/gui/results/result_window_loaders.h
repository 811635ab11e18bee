#pragma once
// How each result window loads: the window of each row of kResultWindowDesigns, made on the
// services with the reading it shows.
#include <memory>

#include "core/pair/reading.h"
#include "gui/forms/result_window_designs.h"

class QWidget;

namespace tavi::gui {

struct ProgramServices;

// Loads the window of that kind, which registers itself with services.results.
QWidget* loadResultWindow(ResultWindowKind kind, ProgramServices& services, std::shared_ptr<const Reading> reading);

}  // namespace tavi::gui

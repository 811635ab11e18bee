#pragma once
// How each result window loads: the window of each row of kResultWindowDesigns, made on the
// services once what it shows is in the reading state.
#include "gui/forms/result_window_designs.h"

class QWidget;

namespace tavi::gui {

struct ProgramServices;

// Loads the window of that kind, which registers itself with services.results.
QWidget* loadResultWindow(ResultWindowKind kind, ProgramServices& services);

}  // namespace tavi::gui

#pragma once
// Restoring and saving a window's placement, by its object name ("Form1", ...).
// Positions are the window frame's, sizes the client area's, both converted to twips.
#include "core/settings/window_placement.h"

class QWidget;

namespace tavi::gui {

// Moves and sizes the window to its saved placement in the normal state, kept on the
// screen it opens on (the one holding the saved top-left corner, else the primary):
// no larger than that screen's available area, never smaller than the designed size,
// and inside the area. A window without a saved placement keeps its designed position
// and size. A window of fixed size gets the restored size as its fixed size.
void applySavedPlacement(QWidget& window, PlacementStore& store);

void rememberPlacement(const QWidget& window, PlacementStore& store);

}  // namespace tavi::gui

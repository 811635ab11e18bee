#pragma once
// Restoring and saving a window's placement, by its object name ("Form1", ...).
// Positions are the window frame's, sizes the client area's, both converted to twips.
#include "core/settings/window_placement.h"

class QWidget;

namespace tavi::gui {

// Moves and sizes the window to its saved placement in the normal state, kept on the
// screen it opens on (the one holding the saved top-left corner, else the primary):
// no larger than that screen's available area, never smaller than the designed size,
// and inside the area. A window without a saved placement keeps its designed size and is
// placed first on screen. A window of fixed size gets the restored size as its fixed size.
void applySavedPlacement(QWidget& window, PlacementStore& store);

// A window's first placement, before it is first shown: at its designed position if it was
// given one (moved before), else centred on the available area of the screen of the active
// window (else the primary screen); its frame inside that area. A window of no fixed size
// is first made no larger than the area.
// Left to the window manager, a tall window could open reaching below the screen's bottom.
void placeFirstOnScreen(QWidget& window);

void rememberPlacement(const QWidget& window, PlacementStore& store);

}  // namespace tavi::gui

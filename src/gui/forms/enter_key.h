#pragma once
// Enter in the program's windows: Return or keypad Enter on a focused command button
// presses it, whatever kind of window holds it (a key held down presses it once); on an
// option button it moves on to the next control, as Enter does in the text fields.
class QKeyEvent;
class QWidget;

namespace tavi::gui {

// For a window's key handler: an Enter that reached the window presses its focused command
// button or moves on from its focused option button, and goes no further (true); any other
// key is left (false).
bool takeEnterKey(const QWidget& window, QKeyEvent& event);

}  // namespace tavi::gui

#pragma once
// Enter in the program's windows: Return or keypad Enter on a focused command button
// presses it, whatever kind of window holds it. A key held down presses it once.
class QKeyEvent;
class QWidget;

namespace tavi::gui {

// For a window's key handler: an Enter that reached the window presses its focused command
// button, if one has the focus, and goes no further (true); any other key is left (false).
bool enterPressesFocusedButton(const QWidget& window, QKeyEvent& event);

}  // namespace tavi::gui

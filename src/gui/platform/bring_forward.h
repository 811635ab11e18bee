#pragma once
// Bringing a window to the user: shown, restored when it was minimised, raised above the
// program's other windows and made the active one.
class QWidget;

namespace tavi::gui {

void bringForward(QWidget& window);

}  // namespace tavi::gui

#pragma once
// Option groups as the keyboard meets them: Tab enters a group at its selected button
// (not at its first one, where Space would change the choice unasked) and leaves it with
// the next Tab; the arrow keys move within it.
class QButtonGroup;

namespace tavi::gui {

// Keeps only the selected button of the group (the first while none is) in the tab order.
void tabIntoSelectedOption(QButtonGroup& group);

}  // namespace tavi::gui

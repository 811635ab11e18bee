#pragma once
// Option groups as the keyboard meets them: Tab enters a group at its selected button
// (not at its first one, where Space would change the choice unasked) and leaves it with
// the next Tab; the arrow keys move within it and select the button they reach, also in
// a group where nothing is selected yet.
#include <QGroupBox>
#include <string_view>

class QButtonGroup;

namespace tavi::gui {

// A group of option buttons that draws no frame: a screen reader hears its buttons as one
// group, named by what they choose.
class UnframedGroup final : public QGroupBox {
  Q_OBJECT

 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {}
};

// For the control kit: the caption names the group and is not shown.
void setUpControl(UnframedGroup& group, std::string_view caption);

// Keeps only the selected button of the group (the first while none is) in the tab order,
// and lets the arrow keys select.
void tabIntoSelectedOption(QButtonGroup& group);

}  // namespace tavi::gui

#pragma once
// The one way the windows make their controls: each window lists its controls as a
// table of name, kind (the widget class) and designed place in twips, and keeps the
// created widgets as typed members.
#include <QRect>
#include <QString>
#include <string_view>
#include <utility>

#include "core/entry/pair_side.h"
#include "core/platform/twips.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tavi::gui {

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  QRect pixels() const {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
  }
};

// One row of a window's control table: a control of class Widget.
template <class Widget>
struct Control {
  std::string_view name;       // the control's name, also its object name
  TwipsRect place;             // left, top, width, height in twips, inside the client area
  std::string_view caption{};  // the text of labels, buttons and frames
};

// What the kit sets beyond name and place, per kind of control.
void setUpControl(QWidget& widget, std::string_view caption);          // caption: the name a screen reader tells
void setUpControl(QLabel& label, std::string_view caption);            // caption, wrapped
void setUpControl(QAbstractButton& button, std::string_view caption);  // caption
void setUpControl(QPushButton& button, std::string_view caption);      // caption; Enter presses it only when focused
void setUpControl(QComboBox& box, std::string_view caption);           // caption, also of its list
void setUpControl(QGroupBox& frame, std::string_view caption);         // title

// The name a screen reader tells of a box of one side of the result windows: "総合点（彼）".
QString sideName(std::string_view name, PairSide side);

// Creates the control on `parent` at its place; `args` go to the widget's constructor
// before the parent.
template <class Widget, class... Args>
Widget* placeControl(QWidget& parent, const Control<Widget>& control, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)..., &parent);
  widget->setObjectName(QString::fromLatin1(control.name.data(), static_cast<qsizetype>(control.name.size())));
  widget->setGeometry(control.place.pixels());
  setUpControl(*widget, control.caption);
  return widget;
}

}  // namespace tavi::gui

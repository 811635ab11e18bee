/*
 * Applies what placeControl sets beyond name and place, with the overload chosen by the widget's
 * static type. A QPushButton gets its own overload, which also turns off auto-default. A plain
 * QWidget only gets an accessible name.
 */
#include "gui/forms/control_kit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "gui/platform/qt_text.h"
#include "resources/texts/accessible_names.h"

namespace tavi::gui {

void setUpControl(QWidget& widget, std::string_view caption) {
  // An empty caption leaves the accessible name unset.
  if (!caption.empty()) widget.setAccessibleName(qs(caption));
}

void setUpControl(QComboBox& box, std::string_view caption) {
  setUpControl(static_cast<QWidget&>(box), caption);
  // The popup list gets the same name, so a screen reader names it as well as the box.
  box.view()->setAccessibleName(qs(caption));
}

void setUpControl(QLabel& label, std::string_view caption) {
  label.setText(qs(caption));
  label.setWordWrap(true);
}

void setUpControl(QAbstractButton& button, std::string_view caption) { button.setText(qs(caption)); }

void setUpControl(QPushButton& button, std::string_view caption) {
  button.setText(qs(caption));
  button.setAutoDefault(false);
}

void setUpControl(QGroupBox& frame, std::string_view caption) { frame.setTitle(qs(caption)); }

QString sideName(std::string_view name, PairSide side) {
  // PairSide::First takes kSides[0]; any other side takes kSides[1].
  return qs(name) + QStringLiteral("（") + qs(captions::kSides[side == PairSide::First ? 0 : 1]) + QStringLiteral("）");
}

}  // namespace tavi::gui

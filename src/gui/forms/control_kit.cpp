#include "gui/forms/control_kit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "gui/platform/qt_text.h"

namespace tavi::gui {

void setUpControl(QWidget&, std::string_view) {}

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

}  // namespace tavi::gui

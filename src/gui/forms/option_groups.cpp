#include "gui/forms/option_groups.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>

#include "gui/platform/qt_text.h"

namespace tavi::gui {
namespace {

void takeTabAt(QButtonGroup& group) {
  const QList<QAbstractButton*> buttons = group.buttons();
  QAbstractButton* entry = group.checkedButton() ? group.checkedButton() : buttons.value(0);
  for (QAbstractButton* b : buttons) b->setFocusPolicy(b == entry ? Qt::StrongFocus : Qt::ClickFocus);
}

bool isArrowKey(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  switch (static_cast<const QKeyEvent&>(event).key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: return true;
    default: return false;
  }
}

// Qt's option buttons select the button an arrow reaches only when the one it leaves was
// selected; in a group where nothing is, the button left is selected first, so that the
// move selects as in any other group.
class ArrowsSelect final : public QObject {
 public:
  explicit ArrowsSelect(QButtonGroup& group) : QObject(&group), group_(group) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (isArrowKey(*event) && !group_.checkedButton()) {
      if (auto* button = qobject_cast<QAbstractButton*>(watched)) button->setChecked(true);
    }
    return false;
  }

 private:
  QButtonGroup& group_;
};

}  // namespace

void setUpControl(UnframedGroup& group, std::string_view caption) { group.setAccessibleName(qs(caption)); }

void tabIntoSelectedOption(QButtonGroup& group) {
  takeTabAt(group);
  QObject::connect(&group, &QButtonGroup::buttonToggled, &group, [&group] { takeTabAt(group); });
  auto* arrows = new ArrowsSelect(group);
  for (QAbstractButton* b : group.buttons()) b->installEventFilter(arrows);
}

}  // namespace tavi::gui

#include "gui/forms/option_groups.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace tavi::gui {
namespace {

void takeTabAt(QButtonGroup& group) {
  const QList<QAbstractButton*> buttons = group.buttons();
  QAbstractButton* entry = group.checkedButton() ? group.checkedButton() : buttons.value(0);
  for (QAbstractButton* b : buttons) b->setFocusPolicy(b == entry ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

void tabIntoSelectedOption(QButtonGroup& group) {
  takeTabAt(group);
  QObject::connect(&group, &QButtonGroup::buttonToggled, &group, [&group] { takeTabAt(group); });
}

}  // namespace tavi::gui

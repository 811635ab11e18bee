#include "gui/platform/message_boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include "gui/platform/qt_text.h"
#include "resources/texts/messages.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr int kTitleBarButtons = 120;  // pixels for the icon and the close, maximise and minimise buttons

// Wide enough for a title bar to show the title whole beside its buttons, however short the
// text. Last before showing: the box lays itself out anew whenever its icon or buttons change.
void widenForTitle(QMessageBox& box) {
  auto* layout = qobject_cast<QGridLayout*>(box.layout());
  if (!layout) return;
  int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 3 / 2 + kTitleBarButtons;
  layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), layout->rowCount(), 0, 1,
                  layout->columnCount());
}

}  // namespace

void MessageBoxes::ShowWarning(const QString& text) { show(MessageIcon::Exclamation, text); }

void MessageBoxes::ShowNotEntered(const QString& what) {
  show(MessageIcon::Exclamation, what + qs(messages::kNotEnteredSuffix));
}

MessageAnswer MessageBoxes::ConfirmRegister(const QString& text) {
  return show(MessageIcon::Question, text + qs(messages::kConfirmRegisterSuffix));
}

void MessageBoxes::ShowInformation(const QString& text) { show(MessageIcon::Information, text); }

MessageAnswer QtMessageBoxes::show(MessageIcon icon, const QString& text) {
  QMessageBox box(QApplication::activeWindow());
  box.setObjectName(QStringLiteral("messageBox"));
  box.setWindowTitle(qs(messages::kTitle));
  box.setText(text);
  box.setWindowModality(Qt::ApplicationModal);
  switch (icon) {
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
  }
  if (icon != MessageIcon::Question) {
    box.addButton(qs(captions::kOk), QMessageBox::AcceptRole);
    widenForTitle(box);
    box.exec();
    return MessageAnswer::Ok;
  }
  QPushButton* yes = box.addButton(qs(captions::kYes), QMessageBox::YesRole);
  QPushButton* no = box.addButton(qs(captions::kNo), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  widenForTitle(box);
  box.exec();
  return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace tavi::gui

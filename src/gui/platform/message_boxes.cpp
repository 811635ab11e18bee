/*
 * Shows each program message as a modal QMessageBox over the active window. The named wrappers of
 * MessageBoxes build a Message and pass it to show; QtMessageBoxes::show sets the title, text and
 * icon, adds the buttons captionsOf picks, widens the box for its title and runs it.
 * PlacedMessageBox then moves the shown box off a given control with placeClearOf. The answer
 * follows from which button was clicked.
 */
#include "gui/platform/message_boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "gui/platform/message_placement.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/window_titles.h"
#include "resources/texts/messages.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

// Wide enough for a title bar to show the title whole beside its buttons, however short the
// text. Last before showing: the box lays itself out anew whenever its icon or buttons change.
void widenForTitle(QMessageBox& box) {
  // A box whose layout is not a grid keeps its own width.
  auto* layout = qobject_cast<QGridLayout*>(box.layout());
  if (!layout) return;
  // A zero-high spacer in a new bottom row spanning every column sets the box's least width.
  layout->addItem(new QSpacerItem(widthShowingTitle(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  layout->rowCount(), 0, 1, layout->columnCount());
}

// A box that, once it has taken its final size as it is shown, moves off the control it
// must leave in view.
class PlacedMessageBox final : public QMessageBox {
 public:
  // keepClear may be null: the box then stays where Qt puts it.
  PlacedMessageBox(QWidget* parent, const QWidget* keepClear) : QMessageBox(parent), keepClear_(keepClear) {}

 protected:
  void showEvent(QShowEvent* event) override {
    // After the base has shown the box, frameGeometry has its final size to place.
    QMessageBox::showEvent(event);
    // A hidden control, or one destroyed meanwhile, leaves the default placement.
    if (!keepClear_ || !keepClear_->isVisible()) return;
    const QRect control(keepClear_->mapToGlobal(QPoint(0, 0)), keepClear_->size());
    // Over the window of the field, whichever window was active when the box was asked for.
    QRect placed = frameGeometry();
    // Centred on the control's own window, not on the parent, which is whatever window was active.
    placed.moveCenter(keepClear_->window()->frameGeometry().center());
    const QScreen* screen = keepClear_->screen();
    // Without a screen the box's own rectangle serves as the available area.
    move(placeClearOf(placed, control, screen ? screen->availableGeometry() : placed).topLeft());
  }

 private:
  // QPointer turns null if the control is destroyed while the box waits.
  QPointer<const QWidget> keepClear_;
};

struct ButtonCaptions {
  std::string_view first, second;
  MessageAnswer firstAnswer, secondAnswer;
};

// Ok never reaches here, since show handles it first; YesNo and NoYes share the captions and
// differ only in their default button.
ButtonCaptions captionsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::RetryCancel:
      return {captions::kRetry, captions::kCancel, MessageAnswer::Retry, MessageAnswer::Cancel};
    case MessageButtons::YesNo:
    case MessageButtons::NoYes:
    case MessageButtons::Ok: break;
  }
  return {captions::kYes, captions::kNo, MessageAnswer::Yes, MessageAnswer::No};
}

}  // namespace

void MessageBoxes::ShowWarning(const QString& text, const QWidget* keepClear) {
  show({MessageIcon::Exclamation, text, MessageButtons::Ok, keepClear});
}

void MessageBoxes::ShowNotEntered(const QString& what) {
  show({MessageIcon::Exclamation, what + qs(messages::kNotEnteredSuffix)});
}

MessageAnswer MessageBoxes::ConfirmRegister(const QString& text) {
  return show({MessageIcon::Question, text + qs(messages::kConfirmRegisterSuffix), MessageButtons::YesNo});
}

MessageAnswer MessageBoxes::ConfirmIrreversible(const QString& text) {
  return show({MessageIcon::Question, text, MessageButtons::NoYes});
}

MessageAnswer MessageBoxes::AskRetry(const QString& text) {
  return show({MessageIcon::Exclamation, text, MessageButtons::RetryCancel});
}

void MessageBoxes::ShowInformation(const QString& text) { show({MessageIcon::Information, text}); }

MessageAnswer QtMessageBoxes::show(const Message& message) {
  // The active window may be null, giving a box with no parent.
  PlacedMessageBox box(QApplication::activeWindow(), message.keepClear);
  box.setObjectName(QStringLiteral("messageBox"));
  box.setWindowTitle(qs(messages::kTitle));
  box.setText(message.text);
  box.setWindowModality(Qt::ApplicationModal);
  switch (message.icon) {
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
  }
  // One button: the answer is Ok however the box is closed.
  if (message.buttons == MessageButtons::Ok) {
    box.addButton(qs(captions::kOk), QMessageBox::AcceptRole);
    widenForTitle(box);
    box.exec();
    return MessageAnswer::Ok;
  }
  const ButtonCaptions captions = captionsOf(message.buttons);
  QPushButton* first = box.addButton(qs(captions.first), QMessageBox::AcceptRole);
  QPushButton* second = box.addButton(qs(captions.second), QMessageBox::RejectRole);
  // For NoYes, Enter presses いいえ, so an irreversible step needs a deliberate click.
  box.setDefaultButton(message.buttons == MessageButtons::NoYes ? second : first);
  // Esc presses the second button, answering No or Cancel.
  box.setEscapeButton(second);
  widenForTitle(box);
  box.exec();
  // Anything but a click on the first button gives the second answer.
  return box.clickedButton() == first ? captions.firstAnswer : captions.secondAnswer;
}

}  // namespace tavi::gui

#pragma once
// The program's message boxes: modal, titled "「ルミナート」", with an OK button, or
// a question's buttons. Windows reach them through this interface so tests can
// answer them.
#include <QString>

class QWidget;

namespace tavi::gui {

enum class MessageIcon { Exclamation, Question, Information };

// The buttons of a box; the first named is the default (Enter), the last the one Esc presses.
enum class MessageButtons {
  Ok,
  YesNo,        // はい, いいえ
  NoYes,        // はい, いいえ with いいえ the default: for what cannot be undone
  RetryCancel,  // 再試行, キャンセル
};

enum class MessageAnswer { Ok, Yes, No, Retry, Cancel };

struct Message {
  MessageIcon icon = MessageIcon::Exclamation;
  QString text;
  MessageButtons buttons = MessageButtons::Ok;
  const QWidget* keepClear = nullptr;  // a control the box is placed so as not to cover
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  // Shows one box and returns the button pressed.
  virtual MessageAnswer show(const Message& message) = 0;

  // Exclamation icon, OK; placed clear of the failing field when one is given.
  void ShowWarning(const QString& text, const QWidget* keepClear = nullptr);
  // what + "が入力されてません", exclamation icon, OK.
  void ShowNotEntered(const QString& what);
  // text + "登録してよろしいですか？", question icon, Yes and No.
  MessageAnswer ConfirmRegister(const QString& text);
  // A question whose default answer is No, for a step that cannot be undone.
  MessageAnswer ConfirmIrreversible(const QString& text);
  // A failure that may pass (a store another program holds): 再試行 or キャンセル.
  MessageAnswer AskRetry(const QString& text);
  // Information icon, OK.
  void ShowInformation(const QString& text);
};

// QMessageBox, modal to the whole program, over the active window.
class QtMessageBoxes final : public MessageBoxes {
 public:
  MessageAnswer show(const Message& message) override;
};

}  // namespace tavi::gui

#pragma once
// The program's message boxes: modal, titled "「ルミナート」", with an OK button, or
// Yes and No for a question. Windows reach them through this interface so tests can
// answer them.
#include <QString>

class QWidget;

namespace tavi::gui {

enum class MessageIcon { Exclamation, Question, Information };
enum class MessageAnswer { Ok, Yes, No };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  // Shows one box and returns the button pressed.
  virtual MessageAnswer show(MessageIcon icon, const QString& text) = 0;

  // Exclamation icon, OK.
  void ShowWarning(const QString& text);
  // what + "が入力されてません", exclamation icon, OK.
  void ShowNotEntered(const QString& what);
  // text + "登録してよろしいですか？", question icon, Yes and No.
  MessageAnswer ConfirmRegister(const QString& text);
  // Information icon, OK.
  void ShowInformation(const QString& text);
};

// QMessageBox, modal to the whole program, over the active window.
class QtMessageBoxes final : public MessageBoxes {
 public:
  MessageAnswer show(MessageIcon icon, const QString& text) override;
};

}  // namespace tavi::gui

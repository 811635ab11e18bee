#pragma once
// The person entry windows: Form1 for person 1 (the man), Form2 for person 2 (the
// woman). "次へ" checks the entries, stores them in person1 or person2 and unloads the
// window; "メニューへ戻る" and the close box go back to the menu.
#include "gui/entry/person_fields.h"
#include "gui/forms/chain_window.h"
#include "gui/forms/control_kit.h"

class QPushButton;

namespace tavi::gui {
class WrappingButton;
}

namespace tavi::gui {

class PersonEntryWindow final : public ChainWindow {
  Q_OBJECT

 public:
  // The buttons, in their column right of the person fields.
  static constexpr Control<WrappingButton> kBackButton{"MODORU", {9120, 3600, 975, 735}, captions::kBackToMenu};
  static constexpr Control<QPushButton> kHelpButton{"Command2", {9120, 4440, 975, 495}, captions::kHelpButton};
  static constexpr Control<QPushButton> kNextButton{"Command1", {9120, 5040, 975, 495}, captions::kNext};

  // person: 1 (Form1) or 2 (Form2). Loads the window: placement, then the sample defaults.
  PersonEntryWindow(int person, ProgramServices& services, QWidget& mainWindow);

  FilteredLineEdit* field(EntryField field) const { return fields_.field(field); }

 private:
  void buildButtons();
  void setTabOrder();
  void next();

  int person_;
  PersonFields fields_;
  QPushButton* next_ = nullptr;
  QPushButton* backToMenu_ = nullptr;
  QPushButton* help_ = nullptr;
};

}  // namespace tavi::gui

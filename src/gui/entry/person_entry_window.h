#pragma once
// The person entry windows: Form1 for person 1 (the man), Form2 for person 2 (the
// woman). "次へ" checks the entries and unloads the window, whose run returns them;
// "メニューへ戻る" and the close box go back to the menu.
#include <optional>

#include "core/entry/pair_side.h"
#include "core/entry/person_entry.h"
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

  // Form1 for the first person, Form2 for the second. Loads the window: placement, then the
  // sample defaults.
  PersonEntryWindow(PairSide person, ProgramServices& services, QWidget& mainWindow);

  // Shows the window modally: the entries that passed the checks (no initial yet), or
  // nothing when the user went back to the menu.
  std::optional<PersonEntry> run();

  FilteredLineEdit* field(EntryField field) const { return fields_.field(field); }

 private:
  void buildButtons();
  void setTabOrder();
  void next();

  PersonFields fields_;
  std::optional<PersonEntry> entry_;
  QPushButton* next_ = nullptr;
  QPushButton* backToMenu_ = nullptr;
  QPushButton* help_ = nullptr;
};

}  // namespace tavi::gui

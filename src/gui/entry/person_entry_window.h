#pragma once
// The person entry windows: Form1 for person 1 (the man), Form2 for person 2 (the
// woman). "次へ" checks the entries, stores them in person1 or person2 and unloads the
// window; "メニューへ戻る" and the close box go back to the menu.
#include <QRadioButton>
#include <array>

#include "core/entry/entry_check.h"
#include "gui/entry/filtered_line_edit.h"
#include "gui/forms/chain_window.h"

class QButtonGroup;
class QPushButton;

namespace tavi::gui {

class PersonEntryWindow final : public ChainWindow {
  Q_OBJECT

 public:
  // person: 1 (Form1) or 2 (Form2). Loads the window: placement, then the sample defaults.
  PersonEntryWindow(int person, ProgramServices& services, QWidget& mainWindow);

  FilteredLineEdit* field(EntryField field) const;

 private:
  void buildFields();
  void buildOptions();
  void buildButtons();
  void setTabOrder();
  void fillDefaults();
  void next();

  EntryOptions selectedOptions() const;

  int person_;
  std::array<FilteredLineEdit*, 10> fields_{};
  QButtonGroup* eras_;
  QButtonGroup* sexes_;
  QButtonGroup* bloodTypes_;
  QButtonGroup* eldest_;
  QPushButton* next_ = nullptr;
  QPushButton* backToMenu_ = nullptr;
  QPushButton* help_ = nullptr;
};

}  // namespace tavi::gui

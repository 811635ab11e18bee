#pragma once
// The data-creation window frmInputTavi: the person fields of Form1 and the initial
// box. "登録" asks, checks the person and the initial, then stores the person with the
// chart of its birth day through services.chartRows and shows the next sample. It is
// modeless and deletes itself when it closes; "メニューへ戻る" and the close box save
// its placement and show the main window again.
#include "gui/entry/person_fields.h"
#include "gui/forms/modeless_window.h"

class QPushButton;

namespace tavi {
class YearDataError;
}

namespace tavi::gui {

class InitialComboBox;

class DataCreationWindow final : public ModelessWindow {
  Q_OBJECT

 public:
  // Loads the window at its designed place or its saved placement, with person 1's
  // sample and the initial list ("A" selected).
  explicit DataCreationWindow(ProgramServices& services);

 protected:
  // Unloading also shows the main window again.
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void setTabOrder();
  void cboListSet();
  void cmdToroku_Click();
  // The boxes after a stored person: the next sample; the options and the initial stay.
  void FirstINPUT();
  void reportYearDataError(const YearDataError& error);

  PersonFields fields_;
  InitialComboBox* initial_ = nullptr;
  QPushButton* register_ = nullptr;
  QPushButton* backToMenu_ = nullptr;
  QPushButton* help_ = nullptr;
};

}  // namespace tavi::gui

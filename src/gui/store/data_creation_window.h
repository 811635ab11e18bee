#pragma once
// The data-creation window frmInputTavi: the person fields of Form1 and the initial
// box. "登録" asks, checks the person and the initial, then stores the person with the
// chart of its birth day through services.chartRows and shows the next sample. It is
// modeless and deletes itself when it closes; "メニューへ戻る" and the close box save
// its placement and show the main window again.
#include "gui/entry/person_fields.h"
#include "gui/forms/modeless_window.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/program_services.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

class QLabel;
class QPushButton;

namespace tavi {
class YearDataError;
}

namespace tavi::gui {

class InitialComboBox;
class WrappingButton;

class DataCreationWindow final : public ModelessWindow {
  Q_OBJECT

 public:
  // The controls, by their designed names (also their object names).
  static constexpr Control<WrappingButton> kBackButton{"MODORU", {9120, 3600, 975, 735}, captions::kBackToMenu};
  static constexpr Control<QPushButton> kHelpButton{"Command2", {9120, 4440, 975, 495}, captions::kHelpButton};
  static constexpr Control<QPushButton> kRegisterButton{"cmdToroku", {9120, 5040, 975, 495}, captions::kRegister};
  static constexpr Control<QLabel> kInitialNote{"Label9", {6120, 5400, 2775, 495}, captions::kInitialBoxNote};
  static constexpr Control<InitialComboBox> kInitialBox{
      "cboKasira", {6600, 5880, 1815, 300}, captions::kInitialBoxName};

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
  // "姓 名" as typed, blanks trimmed.
  QString typedName() const;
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

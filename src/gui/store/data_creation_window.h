#pragma once
// The data-creation window frmInputTavi: the person fields of Form1 and the initial
// box. "登録" asks, naming the person and the table, checks the person and the initial,
// then stores the person with the chart of its birth day, says where it went and shows
// the next sample. It is modeless and deletes itself when it closes; "メニューへ戻る" and
// the close box save its placement and show the main window again.
// Opened by "修正" of the list on a stored person, it shows that person and "登録"
// rewrites the record (moved when the initial changed), then closes.
#include <optional>
#include <string>

#include "core/entry/person_entry.h"
#include "core/store/data_creation.h"
#include "core/store/store_listing.h"
#include "gui/entry/person_fields.h"
#include "gui/forms/modeless_window.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/program_services.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

class QLabel;
class QPushButton;

namespace tavi {
class DBase;
class YearDataError;
}

namespace tavi::gui {

class InitialComboBox;
class WrappingButton;

// The stored person "修正" opens the window with: where the record lies, which record
// the list showed, and what it holds.
struct StoredPersonEdit {
  std::string initial;
  RecordIdentity identity;
  PersonEntry person;
};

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
  // Where the last 登録 stored its person.
  static constexpr Control<QLabel> kStoredNote{"lblToroku", {150, 5880, 5850, 300}};

  // Loads the window at its designed place or its saved placement, with person 1's
  // sample and the initial list ("A" selected); 登録 appends to `store`.
  DataCreationWindow(ProgramServices& services, DBase& store);

  // "修正": shows the stored person, modal to the whole program, until it is saved or
  // closed. The outcome of the save (Updated, or NotFound and Changed when another
  // program changed the record meanwhile), nullopt when the window closed unsaved.
  static std::optional<UpdatePersonOutcome::Kind> editStored(ProgramServices& services, DBase& store,
                                                             const StoredPersonEdit& edit);

 protected:
  // Unloading also shows the main window again.
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void setTabOrder();
  void cboListSet();
  DataCreationWindow(ProgramServices& services, DBase& store, std::optional<StoredPersonEdit> edit);

  void cmdToroku_Click();
  // 登録 of a new person, once asked; 登録 of a stored person being corrected.
  void registerNew(const std::string& name, const std::string& initial);
  void saveEdit(const std::string& initial);
  void refuseInitial();
  // The boxes after a stored person: the next sample; the options and the initial stay.
  void FirstINPUT();
  void reportYearDataError(const YearDataError& error);

  DBase& store_;
  std::optional<StoredPersonEdit> edit_;
  std::optional<UpdatePersonOutcome::Kind> saved_;
  PersonFields fields_;
  QLabel* storedNote_ = nullptr;
  InitialComboBox* initial_ = nullptr;
  QPushButton* register_ = nullptr;
  QPushButton* backToMenu_ = nullptr;
  QPushButton* help_ = nullptr;
};

}  // namespace tavi::gui

#pragma once
// The stored-records window Form12: the persons of one initial's table in a grid. The
// selected row's number follows into the number box; "①" takes that row into the
// PickedEntry and closes, "②" asks, then deletes the record that row shows from the
// store, "③" corrects it in the data-creation window, "印刷" prints the list, "終了"
// ends the program and the close box goes back to the menu. "検索" lists instead the
// persons of every initial whose surname or given name holds the typed text, each row
// headed by its initial and number; ①, ② and ③ work on them alike, and 検索 with an
// empty text lists the table again.
#include <memory>
#include <optional>
#include <string>

#include "core/entry/person_entry.h"
#include "core/store/stored_record.h"
#include "gui/forms/chain_window.h"
#include "gui/forms/control_kit.h"
#include "gui/platform/spread_grid.h"
#include "gui/store/listed_rows.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

class QLabel;
class QLineEdit;

namespace tavi {
class DBase;
}

namespace tavi::gui {

class ValueBox;
class WrappingButton;

// A stored person "①" took: the record as the store holds it, its person filed under the
// table it lies in, and its row number as listed.
struct StoredPersonPick {
  StoredRecord record;
  int32_t num = 0;
};

// A grid printed as the list prints: `heading` at the top left, `what` and today's date at
// the top right (a "/" in them prints as itself), the page number centred below.
GridPrintSettings listPrintSettings(std::string_view heading, const QString& what);

class StoredRecordsWindow final : public ChainWindow {
  Q_OBJECT

 public:
  // The controls, by their designed names (also their object names).
  static constexpr Control<QLabel> kLabel1{"Label1", {0, 0, 5055, 975}, captions::kStoredGuide};
  static constexpr Control<WrappingButton> kCommand1{"Command1", {5040, 0, 1335, 495}, captions::kTakeRow};
  static constexpr Control<WrappingButton> kSAKUZYO{"SAKUZYO", {6360, 0, 1335, 495}, captions::kDeleteRow};
  static constexpr Control<WrappingButton> kEdit{"cmdEdit", {7680, 0, 1335, 495}, captions::kEditRow};
  static constexpr Control<ValueBox> kText1{"Text1", {5040, 480, 1335, 495}, captions::kSelectedNumberName};
  static constexpr Control<QPushButton> kCommand3{"Command3", {6360, 480, 855, 495}, captions::kQuitButton};
  static constexpr Control<QPushButton> kHELP{"HELP", {7200, 480, 735, 495}, captions::kHelpButton};
  static constexpr Control<QPushButton> kCmdPrint{"cmdPrint", {7920, 480, 735, 495}, captions::kPrintButton};
  static constexpr Control<QLabel> kLblKasira{"lblKasira", {9000, 480, 615, 375}};
  static constexpr Control<SpreadGrid> kGrid{"sprDisp", {0, 960, 9435, 3810}, captions::kStoredListName};
  // The search row below the grid.
  static constexpr Control<QLabel> kFindLabel{"lblFind", {60, 4860, 2400, 360}, captions::kFindLabel};
  static constexpr Control<QLineEdit> kFindText{"txtFind", {2460, 4830, 2820, 390}, captions::kFindTextName};
  static constexpr Control<QPushButton> kFind{"cmdFind", {5340, 4800, 975, 450}, captions::kFindButton};
  // Where the persons are kept: a file or a server's database.
  static constexpr Control<QLabel> kStoreName{"lblStore", {6420, 4860, 2955, 360}};
  // Over the grid while the table holds nobody.
  static constexpr Control<QLabel> kEmptyNote{"lblEmpty", {240, 1560, 8955, 600}};

  // Builds the window at its placement for the table of `initial` (currentInitial), which
  // load() lists.
  StoredRecordsWindow(std::string initial, ProgramServices& services, DBase& store, QWidget& mainWindow);

  // Lists the table, renumbered, into the shown window. While another
  // program holds the store the windows repaint under the busy cursor, then the user may
  // try again. False, after the message, when the table could not be listed.
  bool load();

  // Unloads the window without a pick and without going back to the menu: the caller
  // goes back to the window before it.
  void giveUp();

  // Shows the loaded window modally: the record "①" took, its person with the initial of
  // its table (a person found by 検索 may be filed under another), or nothing when the
  // user went back to the menu.
  std::optional<StoredPersonPick> run();
  // What "①" took so far (run() returns it once the window is accepted).
  const std::optional<StoredPersonPick>& picked() const { return picked_; }
  SpreadGrid& grid() { return *grid_; }

  // How "印刷" prints the list: "データ一覧印刷" top left, the table listed ("KA（か）の表",
  // or 検索 for a search) and the date top right, "Nﾍﾟｰｼﾞ" centred below.
  GridPrintSettings printSettings() const;

 protected:
  bool event(QEvent* event) override;

 private:
  // Shows a new listing in the grid; throws StoreError, leaving the rows as they were.
  void fillFromStore();
  // Lists the table again after a change; on a failure the window says that the list is
  // out of date, and "②" deletes nothing until a relist succeeds.
  void relist();
  void takeRow();
  // The row number in the box when it names a listed row; says why not otherwise.
  std::optional<int> boxRow();
  // The record of a listed row, read back from the store while it still holds what it
  // was listed with; otherwise nothing, after saying that the list was out of date (and
  // reading it anew) or which value is damaged.
  std::optional<StoredRecord> storedRecord(int row);
  void editRow();
  // 検索: the persons found for the typed text, or the table again for an empty text.
  void find();
  void deleteRow();
  void showWhetherEmpty();
  // Leaves a deleted record's row out of the grid.
  void removeRow(int row);
  void printList();
  // Shares the grid's designed width between the row numbers and columns 1 to 13.
  void fitColumns();

  DBase& store_;
  SpreadGrid* grid_;
  ValueBox* number_;
  QLabel* guide_;
  QLabel* emptyNote_;
  std::shared_ptr<ListedRows> rows_ = std::make_shared<ListedRows>();  // what the grid shows, row 1 first
  std::string search_;                      // what the shown persons were found by; empty for the table
  const std::string listedInitial_;         // the table listed when search_ is empty
  std::optional<StoredPersonPick> picked_;  // what "①" took
  QLineEdit* findText_;
  QLabel* initial_;
  bool current_ = true;  // false while the list could not be read anew: "②" then only reads it anew
};

}  // namespace tavi::gui

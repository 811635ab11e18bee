#pragma once
// The ranking window: one stored person against every stored person of the other sex, best
// suited first. The grid orders by any column (its heading, or 並べ替え), shows only the
// persons born in a range of years or filed under one initial, and counts them. 鑑定 reads
// the ranked person with the selected one as a reading of two stored persons does (the
// summary window and its chain), 鑑定書 saves that reading's report, 印刷 prints the grid
// and CSV書き出し writes the shown rows. It is modeless and deletes itself when it closes,
// showing the main window again.
#include <memory>
#include <optional>

#include "core/pair/compute_reading.h"
#include "core/ranking/ranking.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/modeless_window.h"
#include "gui/platform/spread_grid.h"
#include "gui/store/ranking_rows.h"
#include "gui/store/stored_records_window.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavi {
class DBase;
}

namespace tavi::gui {

class RankingWindow final : public ModelessWindow {
  Q_OBJECT

 public:
  // The controls, by their names (also their object names), in the tab order.
  static constexpr Control<QLabel> kSubject{"lblSubject", {120, 60, 11760, 420}};
  static constexpr Control<QLabel> kCount{"lblCount", {120, 1050, 3000, 330}};
  static constexpr Control<SpreadGrid> kGrid{"sprRank", {120, 1440, 11760, 5220}, captions::kRankingGridName};
  static constexpr Control<QPushButton> kReadPair{"cmdKantei", {120, 6780, 1500, 495}, captions::kReadPairButton};
  static constexpr Control<QPushButton> kReport{"cmdReport", {1740, 6780, 1500, 495}, captions::kReportButton};
  static constexpr Control<QPushButton> kPrint{"cmdPrint", {3360, 6780, 1200, 495}, captions::kPrintButton};
  static constexpr Control<QPushButton> kExport{"cmdExport", {4680, 6780, 1980, 495}, captions::kExportRankingButton};
  static constexpr Control<QLabel> kYearLabel{"lblYear", {120, 585, 600, 330}, captions::kBirthYearFilter};
  static constexpr Control<QLineEdit> kYearFrom{"txtYearFrom", {720, 540, 840, 390}, captions::kYearFromName};
  static constexpr Control<QLabel> kYearDash{"lblDash", {1590, 585, 300, 330}, captions::kYearRangeDash};
  static constexpr Control<QLineEdit> kYearTo{"txtYearTo", {1890, 540, 840, 390}, captions::kYearToName};
  static constexpr Control<QLabel> kInitialLabel{"lblInitial", {2940, 585, 840, 330}, captions::kInitialFilter};
  static constexpr Control<QComboBox> kInitial{"cboInitial", {3780, 540, 1800, 390}, captions::kInitialFilterName};
  static constexpr Control<QPushButton> kFilter{"cmdFilter", {5700, 525, 1560, 420}, captions::kFilterButton};
  static constexpr Control<QLabel> kSortLabel{"lblSort", {7440, 585, 1080, 330}, captions::kSortLabel};
  static constexpr Control<QComboBox> kSort{"cboSort", {8520, 540, 2400, 390}, captions::kSortName};
  static constexpr Control<QCheckBox> kReverse{"chkReverse", {11040, 555, 900, 360}, captions::kReverseOrder};
  static constexpr Control<QPushButton> kHelp{"cmdHelp", {9000, 6780, 1200, 495}, captions::kHelpButton};
  static constexpr Control<QPushButton> kClose{"cmdClose", {10380, 6780, 1500, 495}, captions::kClose};

  // The window of the ranking of `ranked` (whose stored chart is intact) with the answers to
  // the experience questions (the man's first); rank() fills it.
  RankingWindow(ProgramServices& services, DBase& store, StoredPersonPick ranked, ExperienceAnswers answers);

  // Ranks the person against the store, showing progress (with キャンセル) when it takes
  // more than a moment. False, after the message, when the store could not be read or the
  // user cancelled.
  bool rank();

  SpreadGrid& grid() { return *grid_; }
  const RankingRows& rows() const { return *rows_; }

  // How 印刷 prints the grid: "相性ランキング印刷" top left, whose ranking and the date top
  // right, "Nﾍﾟｰｼﾞ" below.
  GridPrintSettings printSettings() const;

 protected:
  // Unloading also shows the main window again.
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  // Orders the ranking by the sort box (and 逆順), then shows it through the filter.
  void reorder();
  // Shows the ranking through the filter boxes; false, after the message, when a year is no year.
  bool applyFilter();
  void sortByHeading(int section);
  // The reading of the ranked person with the selected row's person, as a reading of two
  // stored persons makes it; nothing after the message.
  std::optional<Reading> selectedReading();
  void readPair();
  void saveReport();
  void exportCsv();

  DBase& store_;
  StoredPersonPick ranked_;
  ExperienceAnswers answers_;
  std::vector<RankedPerson> ranking_;  // in the order chosen
  std::shared_ptr<RankingRows> rows_;
  SpreadGrid* grid_ = nullptr;
  QLabel* count_ = nullptr;
  QLineEdit* yearFrom_ = nullptr;
  QLineEdit* yearTo_ = nullptr;
  QComboBox* initial_ = nullptr;
  QComboBox* sort_ = nullptr;
  QCheckBox* reverse_ = nullptr;
};

}  // namespace tavi::gui

/*
 * Builds the ranking window and ranks one stored person against the store. rank() fills ranking_,
 * reorder() sorts it in place, and applyFilter() wraps a fresh RankingRows around a copy of it, so
 * the grid and the count always come from rows_. Reading, report and CSV act on the grid's
 * selected or shown rows, and a reading first reads the selected record again from the store.
 */
#include "gui/store/ranking_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

#include "core/entry/initials.h"
#include "core/entry/person_name.h"
#include "core/platform/decimal_text.h"
#include "core/store/dbase.h"
#include "core/store/file_replacement.h"
#include "core/store/store_tables.h"
#include "gui/forms/pair_charts.h"
#include "gui/forms/result_window_set.h"
#include "gui/forms/window_setup.h"
#include "gui/platform/file_dialogs.h"
#include "gui/platform/fonts.h"
#include "gui/platform/job_progress.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/store_attempt.h"
#include "gui/platform/window_printer.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/command_line_texts.h"
#include "resources/texts/messages.h"

namespace tavi::gui {
namespace {

constexpr int16_t kHelpTopic = 14;
constexpr int kWidthTwips = 12000;
constexpr int kHeightTwips = 7440;
// Pixel widths of the columns, in the order of kRankHeadings.
constexpr std::array<int, kRankColumnCount> kColumnWidths = {50, 50, 120, 84, 76, 190, 64, 220, 76, 170, 90, 170};
// How long a ranking runs before its progress shows.
constexpr qint64 kMomentMs = 400;

// A year typed into a filter box: nothing for an empty box; -1 for text that is no year.
std::optional<int> typedYear(const QLineEdit& box) {
  // The box text is trimmed, so a box holding only spaces counts as empty.
  const std::string text = utf8(box.text().trimmed());
  if (text.empty()) return std::nullopt;
  const double year = leadingNumber(text);
  // Only whole numbers from 1800 to 2099 pass. A fractional or out-of-range number gives -1, which
  // applyFilter takes as an error and not as an open bound.
  if (year < 1800 || year > 2099 || year != static_cast<int>(year)) return -1;
  return static_cast<int>(year);
}

}  // namespace

RankingWindow::RankingWindow(ProgramServices& services, DBase& store, StoredPersonPick ranked,
                             ExperienceAnswers answers)
    : ModelessWindow("frmRanking", captions::kRankingCaption, kWidthTwips, kHeightTwips, kHelpTopic, services),
      store_(store),
      ranked_(std::move(ranked)),
      answers_(answers) {
  // StoreWindows creates the window with new and keeps no pointer to it, so closing is what frees
  // it.
  setAttribute(Qt::WA_DeleteOnClose);
  fillBackground(*this, QColor(0xE0, 0xF0, 0xFF));
  buildControls();
  restorePlacement();
}

void RankingWindow::buildControls() {
  auto* subject = placeControl(*this, kSubject);
  const PersonEntry& p = ranked_.record.person;
  // The subject line reads as the person's name, then the subject caption, then the initial and
  // number in brackets.
  subject->setText(qs(personName(p)) + qs(captions::kRankingSubject) +
                   QStringLiteral("（%1 %2）").arg(qs(p.initialCode)).arg(ranked_.num));
  subject->setFont(windowsFont(kPGothic, 12, true));
  count_ = placeControl(*this, kCount);

  grid_ = placeControl(*this, kGrid);
  grid_->setFont(windowsFont(kPGothic, 9));
  grid_->setMaxCols(static_cast<int>(kRankColumnCount));
  for (std::size_t col = 0; col < kRankColumnCount; ++col) {
    // Headings are set by 1-based column and widths by 0-based column, so each pair names the same
    // column.
    grid_->setColumnHeading(static_cast<int>(col) + 1, qs(texts::kRankHeadings[col]));
    grid_->setColumnWidth(static_cast<int>(col), kColumnWidths[col]);
  }
  grid_->lockAll();
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->horizontalHeader()->setSectionsClickable(true);
  // The clicked section number is 0-based, and sortByHeading turns it into the sort box item.
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &RankingWindow::sortByHeading);

  auto* readPair = placeControl(*this, kReadPair);
  auto* report = placeControl(*this, kReport);
  auto* print = placeControl(*this, kPrint);
  auto* exportCsv = placeControl(*this, kExport);
  placeControl(*this, kYearLabel);
  yearFrom_ = placeControl(*this, kYearFrom);
  placeControl(*this, kYearDash);
  yearTo_ = placeControl(*this, kYearTo);
  placeControl(*this, kInitialLabel);
  initial_ = placeControl(*this, kInitial);
  auto* filter = placeControl(*this, kFilter);
  placeControl(*this, kSortLabel);
  sort_ = placeControl(*this, kSort);
  reverse_ = placeControl(*this, kReverse);
  auto* help = placeControl(*this, kHelp);
  auto* close = placeControl(*this, kClose);

  initial_->addItem(qs(captions::kAllInitials));
  // Item 0 means every initial, and each later item follows kStoreTableNames in order, so
  // applyFilter takes the index less one as the table's place.
  for (std::string_view code : kStoreTableNames) initial_->addItem(qs(kanaOfInitial(code)) + QChar(' ') + qs(code));
  sort_->addItem(qs(captions::kDefaultOrder));
  // The sort box lists the default order first, then one item per heading; reorder() and
  // sortByHeading() both rely on item = column + 1.
  for (std::string_view heading : texts::kRankHeadings) sort_->addItem(qs(heading));

  setTabChain(
      {grid_, readPair, report, print, exportCsv, yearFrom_, yearTo_, initial_, filter, sort_, reverse_, help, close});
  connect(readPair, &QPushButton::clicked, this, &RankingWindow::readPair);
  connect(report, &QPushButton::clicked, this, &RankingWindow::saveReport);
  connect(print, &QPushButton::clicked, this, [this] { services_.printer.PrintGrid(*grid_, printSettings()); });
  connect(exportCsv, &QPushButton::clicked, this, &RankingWindow::exportCsv);
  connect(filter, &QPushButton::clicked, this, &RankingWindow::applyFilter);
  // Enter in either year box or a choice in the initial box filters at once, as the filter button
  // does.
  for (QLineEdit* year : {yearFrom_, yearTo_})
    connect(year, &QLineEdit::returnPressed, this, &RankingWindow::applyFilter);
  connect(initial_, &QComboBox::activated, this, &RankingWindow::applyFilter);
  connect(sort_, &QComboBox::activated, this, &RankingWindow::reorder);
  // Ticking or clearing the reverse box re-sorts, and so does a heading clicked a second time.
  connect(reverse_, &QCheckBox::toggled, this, &RankingWindow::reorder);
  connect(help, &QPushButton::clicked, this, &RankingWindow::showHelp);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

bool RankingWindow::rank() {
  // A range of 0 to 0 makes the bar a busy indicator with no percentage.
  QProgressDialog progress(qs(captions::kRankingProgress), qs(captions::kListPrintAbort), 0, 0, this);
  progress.setObjectName(QStringLiteral("rankingProgress"));
  nameProgressBar(progress, captions::kRankingProgressName);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  progress.reset();  // shown only once the ranking takes more than a moment
  QElapsedTimer clock;
  clock.start();
  std::optional<Ranking> ranking;
  // For the first kMomentMs it just returns true without handling events. After that it shows the
  // dialog and processes events so that cancel can be clicked, and it returns false once cancel
  // has been pressed. The count passed in is ignored.
  auto keepGoing = [&](std::size_t) {
    if (clock.elapsed() < kMomentMs) return true;
    if (!progress.isVisible()) progress.show();
    QApplication::processEvents();
    return !progress.wasCanceled();
  };
  // A true result from tryStore means the store failed and its message has been shown.
  if (tryStore(services_.messages, [&] { ranking = rankAgainstStore(store_, ranked_.record, answers_, keepGoing); }))
    return false;
  if (!ranking) return false;  // cancelled
  ranking_ = std::move(ranking->persons);
  // Records with damaged charts are left out and counted; the rest of the ranking is still shown.
  if (ranking->damaged > 0) services_.messages.ShowWarning(qs(texts::rankLeftOut(true, ranking->damaged)));
  // The ranking is shown in the order rankAgainstStore returned, with no reorder() call.
  applyFilter();
  grid_->setFocus(Qt::OtherFocusReason);
  return true;
}

void RankingWindow::sortByHeading(int section) {
  const int item = section + 1;  // the sort box's items: the default order, then the columns
  // Clicking the heading the box already sorts by flips the reverse box instead: clicking section
  // 2 selects item 3, and a second click toggles reverse.
  if (sort_->currentIndex() == item) {
    reverse_->toggle();  // reorders
    return;
  }
  sort_->setCurrentIndex(item);
  reorder();
}

void RankingWindow::reorder() {
  const int item = sort_->currentIndex();
  const bool reverse = reverse_->isChecked();
  // Index -1, when no item is current, also falls back to the default order.
  if (item <= 0) {
    std::sort(ranking_.begin(), ranking_.end(), rankedBefore);
    if (reverse) std::reverse(ranking_.begin(), ranking_.end());
  } else {
    // Numbers and phrases read best highest first; texts and dates first to last.
    const auto column = static_cast<RankColumn>(item - 1);
    const bool ascending = column == RankColumn::Initial || column == RankColumn::Num || column == RankColumn::Name ||
                           column == RankColumn::BirthDate || column == RankColumn::BondDistance ||
                           column == RankColumn::Bond;
    // The flag is true when ascending and reverse agree. Name with reverse cleared passes false,
    // and a number column with reverse cleared passes true.
    sortRanking(ranking_, column, ascending == reverse);
  }
  // rows_ holds its own copy of the old order, so it has to be rebuilt after every sort.
  applyFilter();
}

bool RankingWindow::applyFilter() {
  RankingFilter filter;
  filter.firstYear = typedYear(*yearFrom_);
  filter.lastYear = typedYear(*yearTo_);
  // -1 marks text that is no year. Focus goes to the first bad box, the from box being checked
  // first.
  if (filter.firstYear == -1 || filter.lastYear == -1) {
    services_.messages.ShowWarning(qs(messages::kRankYearRange));
    (filter.firstYear == -1 ? yearFrom_ : yearTo_)->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (initial_->currentIndex() > 0) filter.table = static_cast<std::size_t>(initial_->currentIndex() - 1);
  // ranking_ is copied into the rows, so later sorts leave the shown rows alone until the next
  // applyFilter.
  auto rows = std::make_shared<RankingRows>(ranking_, rankedSideOf(ranked_.record.person.sex), filter);
  grid_->setRedraw(false);
  grid_->setSource(rows);
  grid_->setRedraw(true);
  // rows_ is replaced only after the grid has the new source, so row lookups match what the grid
  // shows.
  rows_ = std::move(rows);
  // Grid rows and columns are 1-based.
  if (rows_->rowCount() > 0) grid_->setActiveCell(1, 1);
  count_->setText(QString::number(rows_->rowCount()) + qs(captions::kRankCountSuffix));
  count_->setAccessibleName(count_->text());
  return true;
}

std::optional<Reading> RankingWindow::selectedReading() {
  const int row = grid_->activeRow();
  // rows_ is null until the first applyFilter, and an active row past the count means nothing
  // valid is selected.
  if (!rows_ || row < 1 || row > static_cast<int>(rows_->rowCount())) {
    services_.messages.ShowWarning(qs(messages::kNobodyRanked));
    return std::nullopt;
  }
  const RankedPerson& ranked = rows_->person(static_cast<std::size_t>(row - 1));
  std::optional<StoredRead> read;
  if (tryStore(services_.messages, [&] {
        // The record is found again by initial and number, because the store may have changed
        // since the ranking.
        if (auto found = store_.findNum(ranked.initial, ranked.num))
          read = store_.readListedRecord(ranked.initial, found->identity);
      }))
    return std::nullopt;
  const auto* other = read ? std::get_if<StoredRecord>(&*read) : nullptr;
  // If no record is found, the read is no StoredRecord, or the name differs, then the row no
  // longer matches the store and no reading is made.
  if (!other || personName(other->person) != ranked.name) {
    services_.messages.ShowWarning(qs(messages::kRankedRecordGone));
    return std::nullopt;
  }
  PersonEntry otherPerson = other->person;
  otherPerson.initialCode = std::string(ranked.initial);
  const PersonEntry& person = ranked_.record.person;
  // rankedSideOf fixes which of the two the reading takes as first, so the ranked person and the
  // picked one are ordered by the ranked person's sex.
  const bool rankedFirst = rankedSideOf(person.sex) == PairSide::First;
  auto pair =
      loadChartsOrSay(services_, rankedFirst ? person : otherPerson, rankedFirst ? otherPerson : person, StorePair::No);
  if (!pair) return std::nullopt;
  // The pair comes back in the same first, second order it was loaded in.
  return computeReading((*pair)[0], (*pair)[1], answers_);
}

void RankingWindow::readPair() {
  if (std::optional<Reading> reading = selectedReading())
    services_.results->show(std::make_shared<const Reading>(std::move(*reading)));
}

void RankingWindow::saveReport() {
  if (std::optional<Reading> reading = selectedReading()) services_.printer.SaveReport(*this, *reading);
}

void RankingWindow::exportCsv() {
  auto target = services_.files->saveFile(qs(captions::kRankingExportTitle),
                                          proposedDocumentName(captions::kRankingExportPrefix, ".csv"),
                                          {qs(captions::kCsvUtf8Filter)});
  if (!target) return;
  try {
    // Only the filtered rows are written, in grid order, with the same ranked side as the grid.
    writeFileAtomically(utf8(target->path), rankingCsv(rows_->shownPersons(), rankedSideOf(ranked_.record.person.sex)));
    services_.messages.ShowInformation(qs(texts::kStoreTransferJa.exported(utf8(target->path))));
  } catch (const StoreError& error) {
    services_.messages.ShowWarning(QString::fromUtf8(error.what()));
  }
}

GridPrintSettings RankingWindow::printSettings() const {
  // As the list prints, under its own heading, naming whose ranking it is.
  return listPrintSettings(captions::kRankingPrintHeading, qs(personName(ranked_.record.person)));
}

void RankingWindow::closeEvent(QCloseEvent* event) {
  // After the base handling, the main window is shown again whether the ranking succeeded or not.
  ModelessWindow::closeEvent(event);
  if (services_.mainWindow) services_.mainWindow->show();
}

}  // namespace tavi::gui

/*
 * Lists one initial's stored persons, or every person a search found, in a grid, and acts on a
 * chosen row. fillFromStore builds a shared ListedRows from the store and hands it to the grid,
 * and relist wraps it, recording in current_ whether the shown list could be read anew. takeRow
 * and editRow take the row from the number box through boxRow, then read the record back with
 * storedRecord, while deleteRow works on the grid's active row and refuses to delete while
 * current_ is false. fitColumns reruns whenever rows come or go, because the row-number column
 * widens with the largest number.
 */
#include "gui/store/stored_records_window.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <numeric>
#include <vector>

#include "core/entry/initials.h"
#include "core/entry/person_name.h"
#include "core/platform/decimal_text.h"
#include "core/store/dbase.h"
#include "core/store/found_list.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/value_boxes.h"
#include "gui/forms/window_setup.h"
#include "gui/forms/wrapping_button.h"
#include "gui/platform/busy_cursor.h"
#include "gui/platform/fonts.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/store_attempt.h"
#include "gui/platform/window_printer.h"
#include "gui/store/data_creation_window.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/messages.h"
#include "resources/texts/store_list_texts.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr int16_t kHelpTopic = 6;
constexpr int kHeightTwips = 5340;  // with the search row below the grid

// "ファイル：Tavi.db" or "サーバー：office/tavi", the whole address in its tip.
void showStoreName(QLabel& label, const StoreLocation& store) {
  const bool server = store.engine == StoreEngine::Server;
  label.setText(qs(server ? captions::kStoreOnServer : captions::kStoreOnFile) + qs(storeShortName(store)));
  label.setToolTip(qs(store.address));
  label.setAccessibleName(qs(captions::kStoreShownName));
  // The description repeats the visible text, so an accessibility tool reads the same store name
  // that is shown.
  label.setAccessibleDescription(label.text());
  label.setWordWrap(false);
  label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
// kYearColumn counts grid columns from 1, while ListedRows counts from 0, so takeRow reads column
// kYearColumn - 1; grid columns from kFirstHiddenColumn on are hidden, leaving the 13 that
// kColumnWidths sizes.
constexpr int kYearColumn = 3;
constexpr int kFirstHiddenColumn = 14;

// Widths in pixels of the shown columns 1 to 13: names and birthplace wide, codes narrow.
constexpr std::array<int, 13> kColumnWidths = {92, 92, 40, 32, 32, 32, 32, 32, 32, 80, 32, 32, 32};
// The wide columns (counted from 0), which give up what the row numbers need.
constexpr std::array<std::size_t, 3> kWideColumns = {0, 1, 9};
// This floor can keep the wide columns from shrinking far enough, and then the total exceeds the
// width asked for.
constexpr int kNarrowestWide = 24;

// The designed widths, the wide columns narrowed in proportion until the row-number
// column and the shown columns fit `width` together; never below kNarrowestWide.
std::array<int, 13> columnWidthsWithin(int width) {
  std::array<int, 13> widths = kColumnWidths;
  // For example, the designed widths sum to 592 and the wide ones to 264; for a width of 460 the
  // overflow is 132, the shares come to 46, 46 and 40, and the wide columns become 46, 46 and 40,
  // so the sum is exactly 460.
  int overflow = std::accumulate(widths.begin(), widths.end(), 0) - width;
  if (overflow <= 0) return widths;
  int wide = 0;
  for (std::size_t column : kWideColumns) wide += kColumnWidths[column];
  for (std::size_t column : kWideColumns) {
    // Rounding each share up makes it at least its exact proportion, so the shares together cover
    // the whole overflow.
    int share = (overflow * kColumnWidths[column] + wide - 1) / wide;  // rounded up: the sum fits
    widths[column] = std::max(kNarrowestWide, kColumnWidths[column] - share);
  }
  return widths;
}

}  // namespace

StoredRecordsWindow::StoredRecordsWindow(std::string initial, ProgramServices& services, DBase& store,
                                         QWidget& mainWindow)
    : ChainWindow(QStringLiteral("Form12"), 9705, kHeightTwips, kHelpTopic, services, mainWindow),
      store_(store),
      grid_(placeControl(*this, kGrid)),
      number_(placeControl(*this, kText1)),
      guide_(placeControl(*this, kLabel1)),
      listedInitial_(std::move(initial)) {
  setWindowTitle(qs(captions::kStoredCaption));
  fillBackground(*this, QColor(0xC0, 0xC0, 0xC0));

  guide_->setFont(windowsFont(kPMincho, 12));
  guide_->setAutoFillBackground(true);
  guide_->setStyleSheet(QStringLiteral("QLabel { background: #00FFFF; }"));
  auto* take = placeControl(*this, kCommand1);
  take->setFont(windowsFont(kPMincho, 9));
  auto* erase = placeControl(*this, kSAKUZYO);
  auto* edit = placeControl(*this, kEdit);
  auto* quit = placeControl(*this, kCommand3);
  auto* help = placeControl(*this, kHELP);
  auto* print = placeControl(*this, kCmdPrint);
  initial_ = placeControl(*this, kLblKasira);
  initial_->setWordWrap(false);
  initial_->setAlignment(Qt::AlignCenter);
  initial_->setFont(windowsFont(kPGothic, 12));
  initial_->setFrameShape(QFrame::Box);
  initial_->setAutoFillBackground(true);
  initial_->setStyleSheet(QStringLiteral("QLabel { background: #FF8080; }"));
  QLabel* findLabel = placeControl(*this, kFindLabel);
  findText_ = placeControl(*this, kFindText);
  findText_->setMaxLength(20);
  findLabel->setBuddy(findText_);
  auto* findButton = placeControl(*this, kFind);
  showStoreName(*placeControl(*this, kStoreName), store.location());
  connect(take, &QPushButton::clicked, this, &StoredRecordsWindow::takeRow);
  connect(erase, &QPushButton::clicked, this, &StoredRecordsWindow::deleteRow);
  connect(edit, &QPushButton::clicked, this, &StoredRecordsWindow::editRow);
  connect(findButton, &QPushButton::clicked, this, &StoredRecordsWindow::find);
  connect(findText_, &QLineEdit::returnPressed, this, &StoredRecordsWindow::find);  // Enter searches too
  connect(quit, &QPushButton::clicked, this, [this] { services_.endProgram(); });
  connect(help, &QPushButton::clicked, this, &StoredRecordsWindow::showHelp);
  connect(print, &QPushButton::clicked, this, &StoredRecordsWindow::printList);
  // From the list straight to its actions; the read-only number of the row comes last.
  setTabChain({grid_, take, erase, edit, quit, help, print, findText_, findButton, number_});

  grid_->setFont(windowsFont(kPGothic, 9));
  // The column count follows the heading texts; the grid numbers columns from 1 and the array from
  // 0, hence col - 1.
  grid_->setMaxCols(static_cast<int>(texts::kListColumnHeadings.size()));
  for (int col = 1; col <= grid_->maxCols(); ++col)
    grid_->setColumnHeading(col, qs(texts::kListColumnHeadings[static_cast<std::size_t>(col - 1)]));
  // Widths are fitted once now and again after every row insertion or removal, since the width of
  // the row-number header depends on the largest row number.
  fitColumns();
  connect(grid_->model(), &QAbstractItemModel::rowsInserted, this, &StoredRecordsWindow::fitColumns);
  connect(grid_->model(), &QAbstractItemModel::rowsRemoved, this, &StoredRecordsWindow::fitColumns);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The number box follows the row the grid reports through rowLeft, which is what boxRow later
  // reads.
  connect(grid_, &SpreadGrid::rowLeft, this, [this](int row) { number_->display(QString::number(row)); });

  emptyNote_ = placeControl(*this, kEmptyNote);
  emptyNote_->setAlignment(Qt::AlignCenter);
  emptyNote_->setFont(windowsFont(kPGothic, 12));
  emptyNote_->setAutoFillBackground(true);
  emptyNote_->setStyleSheet(QStringLiteral("QLabel { background: white; }"));
  emptyNote_->hide();

  restorePlacement();
  // The hiding comes after restorePlacement.
  for (int col = kFirstHiddenColumn; col <= grid_->maxCols(); ++col) grid_->setColumnHidden(col, true);
  initial_->setText(qs(listedInitial_));
  grid_->lockAll();
  // Shows 1 until load() sets the box again after listing.
  number_->display(QStringLiteral("1"));
}

bool StoredRecordsWindow::load() {
  // tryStore gives back a failure when the store call threw; load then reports false and leaves
  // the grid without a new listing.
  if (tryStore(services_.messages, [this] { fillFromStore(); })) return false;
  if (grid_->maxRows() > 0) grid_->setActiveCell(1, 1);
  // The active row after loading is 1, also for an empty list.
  number_->display(QString::number(std::max(grid_->activeRow(), 1)));
  return true;
}

void StoredRecordsWindow::giveUp() { done(QDialog::Rejected); }

std::optional<StoredPersonPick> StoredRecordsWindow::run() {
  // Clearing first keeps a pick from an earlier run from coming back; any result of exec other
  // than Accepted, such as the close box, gives nothing.
  picked_.reset();
  return exec() == QDialog::Accepted ? picked_ : std::nullopt;
}

void StoredRecordsWindow::showWhetherEmpty() {
  // A search that found nobody names the search text, while an empty table names the initial; the
  // note shows only when no rows are listed.
  emptyNote_->setText(search_.empty() ? qs(messages::nobodyStored(listedInitial_))
                                      : qs(messages::nobodyFound(search_)));
  emptyNote_->setAccessibleName(emptyNote_->text());
  emptyNote_->setVisible(rows_->rowCount() == 0);
  // Raising keeps the note above the grid it covers.
  emptyNote_->raise();
}

void StoredRecordsWindow::fillFromStore() {
  // The grid shows the listing itself; the list shown before goes once the new one is in.
  std::shared_ptr<ListedRows> rows;
  std::vector<QString> headings;
  if (search_.empty()) {
    // The new rows are built completely before the grid is touched, so a StoreError from the store
    // leaves rows_ and the grid showing the old listing.
    rows = std::make_shared<ListedRows>(store_.DataListSet(listedInitial_), listedInitial_);
  } else {
    rows = std::make_shared<ListedRows>(store_.findPersons(search_));
    for (std::size_t person = 0; person < rows->rowCount(); ++person)
      headings.push_back(qs(rows->initial(person)) + QChar(' ') + qs(rows->text(person, kStoreColumnCount - 1)));
  }
  // Redraw is off during the swap so the grid repaints once with both the source and the headings
  // in place.
  grid_->setRedraw(false);
  grid_->setSource(rows);
  grid_->setRowHeadings(std::move(headings));
  grid_->setRedraw(true);
  rows_ = std::move(rows);
  initial_->setText(search_.empty() ? qs(listedInitial_) : qs(captions::kFoundMark));
  showWhetherEmpty();
}

void StoredRecordsWindow::relist() {
  try {
    // The busy cursor lives inside the try block, so stack unwinding ends it before the warning is
    // shown.
    BusyCursor busy;
    fillFromStore();
  } catch (const StoreError& error) {
    // While current_ is false, deleteRow only relists, so nothing is deleted by the row number of
    // a list that may be stale.
    current_ = false;
    guide_->setText(qs(captions::kStoredGuideStale));
    services_.messages.ShowWarning(qs(messages::kListNotReadAnew) + QChar('\n') + QString::fromUtf8(error.what()));
    return;
  }
  current_ = true;
  guide_->setText(qs(captions::kStoredGuide));
}

std::optional<int> StoredRecordsWindow::boxRow() {
  // The parsed number is clamped before rounding so the cast to int cannot overflow; half-even
  // rounding turns 2.5 into 2 and 3.5 into 4.
  int row = static_cast<int>(roundHalfEven(std::clamp(leadingNumber(utf8(number_->text())), -1.0, 1e9)));
  // The checks run in order: a missing or too small number first, then an empty list, then a
  // number past the last row.
  if (row < 1) {
    services_.messages.ShowWarning(qs(messages::kNoRowNumber));
    return std::nullopt;
  }
  if (rows_->rowCount() == 0) {
    services_.messages.ShowWarning(qs(messages::nobodyStored(listedInitial_)));
    return std::nullopt;
  }
  if (row > static_cast<int>(rows_->rowCount())) {
    services_.messages.ShowWarning(qs(messages::kNoSuchRow));
    return std::nullopt;
  }
  return row;
}

std::optional<StoredRecord> StoredRecordsWindow::storedRecord(int row) {
  // Rows are numbered from 1 in the grid and from 0 in rows_.
  const auto index = static_cast<std::size_t>(row - 1);
  std::optional<StoredRead> read;
  if (tryStore(services_.messages,
               [&] { read = store_.readListedRecord(rows_->initial(index), rows_->identity(index)); }))
    return std::nullopt;
  if (!read) {
    // Another program deleted or changed the record since it was listed.
    services_.messages.ShowWarning(qs(messages::kListOutOfDateForReading));
    relist();
    return std::nullopt;
  }
  // The damaged column index picks both the heading and the listed text, so the warning names the
  // initial, the row, the column and the value shown for it.
  if (const auto* damaged = std::get_if<DamagedColumn>(&*read)) {
    services_.messages.ShowWarning(qs(messages::damagedStoredRow(
        rows_->initial(index), row, texts::kListColumnHeadings[damaged->column], rows_->text(index, damaged->column))));
    return std::nullopt;
  }
  return std::get<StoredRecord>(std::move(*read));
}

void StoredRecordsWindow::takeRow() {
  std::optional<int> row = boxRow();
  if (!row) return;
  const auto index = static_cast<std::size_t>(*row - 1);
  // A row with an empty year column is treated as invalid: the program warns and ends instead of
  // taking it.
  if (rows_->text(index, kYearColumn - 1).empty()) {
    services_.messages.ShowWarning(qs(messages::kInvalidStoredRow));
    services_.endProgram();
    return;
  }
  std::optional<StoredRecord> record = storedRecord(*row);
  if (!record) return;
  // The pick keeps the listed row number together with the record read back from the store.
  picked_ = StoredPersonPick{std::move(*record), *row};
  // A found person is filed under its own initial.
  picked_->record.person.initialCode = rows_->initial(index);
  goForward();
}

void StoredRecordsWindow::editRow() {
  std::optional<int> row = boxRow();
  if (!row) return;
  std::optional<StoredRecord> record = storedRecord(*row);
  if (!record) return;
  const auto index = static_cast<std::size_t>(*row - 1);
  // The person is moved to the data-creation window with the initial and identity the row was
  // listed under; the list is read anew only when editStored reports an outcome.
  auto outcome = DataCreationWindow::editStored(
      services_, store_, {std::string(rows_->initial(index)), rows_->identity(index), std::move(record->person)});
  if (outcome) relist();
  grid_->setFocus(Qt::OtherFocusReason);
}

void StoredRecordsWindow::find() {
  // An empty text after trimming clears search_, so fillFromStore lists the table of
  // listedInitial_ again.
  search_ = utf8(findText_->text().trimmed());
  relist();
  // The first person found is the one selected, as after loading.
  if (grid_->maxRows() > 0) grid_->setActiveCell(1, 1);
  // The box shows 1 even when nothing was found or the relist failed.
  number_->display(QStringLiteral("1"));
  grid_->setFocus(Qt::OtherFocusReason);
}

void StoredRecordsWindow::deleteRow() {
  // A click while the list is stale only reads it anew and reports success; the user must click
  // again to delete.
  if (!current_) {
    relist();
    if (current_) services_.messages.ShowWarning(qs(messages::kListReadAnew));
    return;
  }
  // Deletion works on the grid's active row, not on the number box; a row outside the list is
  // ignored without a message.
  const int row = grid_->activeRow();
  if (row < 1 || row > static_cast<int>(rows_->rowCount())) return;
  const auto index = static_cast<std::size_t>(row - 1);
  if (services_.messages.ConfirmIrreversible(qs(
          messages::confirmDelete(personName(rows_->text(index, 0), rows_->text(index, 1))))) != MessageAnswer::Yes) {
    grid_->setFocus(Qt::OtherFocusReason);
    return;
  }
  DeleteOutcome outcome = DeleteOutcome::NotFound;
  if (auto failure = tryStore(services_.messages, [&] {
        outcome = store_.deleteListedRecord(rows_->initial(index), rows_->identity(index));
      })) {
    // The list shows another file: nothing was deleted, and the new file is listed.
    if (*failure == StoreError::Kind::Replaced) relist();
    grid_->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (outcome == DeleteOutcome::Deleted) {
    // The row leaves the shown list at once, so it is gone even if the relist below fails.
    removeRow(row);
  } else {
    // The record is gone or another took its key: the list was out of date.
    services_.messages.ShowWarning(qs(messages::kListOutOfDate));
  }
  relist();  // renumbers: the rows below a deleted one take numbers one lower
  // The selection stays on the row that took the deleted one's place, or the new last row.
  int stay = std::min(row, grid_->maxRows());
  if (stay > 0) grid_->setActiveCell(1, stay);
  number_->display(QString::number(std::max(stay, 1)));
  grid_->setFocus(Qt::OtherFocusReason);
}

void StoredRecordsWindow::removeRow(int row) {
  rows_->remove(static_cast<std::size_t>(row - 1));
  // The grid is given the same shared rows again so it rereads them after the removal.
  grid_->setSource(rows_);
}

void StoredRecordsWindow::fitColumns() {
  // The row-number column widens with the largest number; the grid keeps its designed
  // width, with room for the vertical scroll bar, so that 性別 stays in view.
  const int rowNumbers = grid_->verticalHeader()->sizeHint().width();
  const int scrollBar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
  // The room for the columns is the grid's width less both frame borders, the scroll bar and the
  // row-number header.
  const auto widths = columnWidthsWithin(grid_->width() - 2 * grid_->frameWidth() - scrollBar - rowNumbers);
  for (std::size_t i = 0; i < widths.size(); ++i) grid_->setColumnWidth(static_cast<int>(i), widths[i]);
}

GridPrintSettings listPrintSettings(std::string_view heading, const QString& what) {
  const QString font = qs(captions::kListPrintFont);
  // A "/" would begin a code of the header: it prints as its full-width twin.
  QString right = what + QChar(0x3000) + QDate::currentDate().toString(qs(captions::kListPrintDate));
  // Only the right-hand part is rewritten; the heading goes into the header as it is given.
  right.replace(QLatin1Char('/'), QChar(0xFF0F));
  return {
      .abortMessage = qs(captions::kListPrintAbort),
      .jobName = qs(captions::kListPrintJob),
      .gridLines = true,
      .border = true,
      .header = font + QStringLiteral("/l/f2") + qs(heading) + QStringLiteral("/r/f2") + right + QStringLiteral("/n"),
      .footer = font + qs(captions::kListPrintFooter)};
}

GridPrintSettings StoredRecordsWindow::printSettings() const {
  // A table prints as its initial, its kana in full-width parentheses and the table caption; a
  // search prints the found mark instead.
  const QString what = search_.empty() ? qs(listedInitial_) + QStringLiteral("（") + qs(kanaOfInitial(listedInitial_)) +
                                             QStringLiteral("）") + qs(captions::kListPrintTable)
                                       : qs(captions::kFoundMark);
  return listPrintSettings(captions::kListPrintHeading, what);
}

void StoredRecordsWindow::printList() { services_.printer.PrintGrid(*grid_, printSettings()); }

bool StoredRecordsWindow::event(QEvent* event) {
  // Each time the window becomes active the grid takes focus, and the base class still handles the
  // event.
  if (event->type() == QEvent::WindowActivate) grid_->takeFocus();
  return ChainWindow::event(event);
}

}  // namespace tavi::gui

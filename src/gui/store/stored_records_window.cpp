#include "gui/store/stored_records_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <numeric>

#include "core/platform/decimal_text.h"
#include "core/state/reading_state.h"
#include "core/store/dbase.h"
#include "core/store/picked_entry.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/value_boxes.h"
#include "gui/forms/window_setup.h"
#include "gui/forms/wrapping_button.h"
#include "gui/platform/busy_cursor.h"
#include "gui/platform/fonts.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/window_printer.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/messages.h"
#include "resources/texts/store_list_texts.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr int16_t kHelpTopic = 6;
constexpr int kYearColumn = 3;
constexpr int kFirstHiddenColumn = 14;

// Widths in pixels of the shown columns 1 to 13: names and birthplace wide, codes narrow.
constexpr std::array<int, 13> kColumnWidths = {92, 92, 40, 32, 32, 32, 32, 32, 32, 80, 32, 32, 32};
// The wide columns (counted from 0), which give up what the row numbers need.
constexpr std::array<std::size_t, 3> kWideColumns = {0, 1, 9};
constexpr int kNarrowestWide = 24;

// The designed widths, the wide columns narrowed in proportion until the row-number
// column and the shown columns fit `width` together; never below kNarrowestWide.
std::array<int, 13> columnWidthsWithin(int width) {
  std::array<int, 13> widths = kColumnWidths;
  int overflow = std::accumulate(widths.begin(), widths.end(), 0) - width;
  if (overflow <= 0) return widths;
  int wide = 0;
  for (std::size_t column : kWideColumns) wide += kColumnWidths[column];
  for (std::size_t column : kWideColumns) {
    int share = (overflow * kColumnWidths[column] + wide - 1) / wide;  // rounded up: the sum fits
    widths[column] = std::max(kNarrowestWide, kColumnWidths[column] - share);
  }
  return widths;
}

}  // namespace

StoredRecordsWindow::StoredRecordsWindow(ProgramServices& services, DBase& store, QWidget& mainWindow)
    : ChainWindow(QStringLiteral("Form12"), 9705, 4995, kHelpTopic, services, mainWindow),
      store_(store),
      grid_(placeControl(*this, kGrid)),
      number_(placeControl(*this, kText1)),
      guide_(placeControl(*this, kLabel1)) {
  setWindowTitle(qs(captions::kStoredCaption));
  fillBackground(*this, QColor(0xC0, 0xC0, 0xC0));

  guide_->setFont(windowsFont(kPMincho, 12));
  guide_->setAutoFillBackground(true);
  guide_->setStyleSheet(QStringLiteral("QLabel { background: #00FFFF; }"));
  auto* take = placeControl(*this, kCommand1);
  take->setFont(windowsFont(kPMincho, 9));
  auto* erase = placeControl(*this, kSAKUZYO);
  auto* quit = placeControl(*this, kCommand3);
  auto* help = placeControl(*this, kHELP);
  auto* print = placeControl(*this, kCmdPrint);
  auto* initial = placeControl(*this, kLblKasira);
  initial->setWordWrap(false);
  initial->setAlignment(Qt::AlignCenter);
  initial->setFont(windowsFont(kPGothic, 12));
  initial->setFrameShape(QFrame::Box);
  initial->setAutoFillBackground(true);
  initial->setStyleSheet(QStringLiteral("QLabel { background: #FF8080; }"));
  connect(take, &QPushButton::clicked, this, &StoredRecordsWindow::takeRow);
  connect(erase, &QPushButton::clicked, this, &StoredRecordsWindow::deleteRow);
  connect(quit, &QPushButton::clicked, this, [this] { services_.endProgram(); });
  connect(help, &QPushButton::clicked, this, &StoredRecordsWindow::showHelp);
  connect(print, &QPushButton::clicked, this, &StoredRecordsWindow::printList);

  grid_->setFont(windowsFont(kPGothic, 9));
  grid_->setMaxCols(static_cast<int>(texts::kListColumnHeadings.size()));
  for (int col = 1; col <= grid_->maxCols(); ++col)
    grid_->setColumnHeading(col, qs(texts::kListColumnHeadings[static_cast<std::size_t>(col - 1)]));
  fitColumns();
  connect(grid_->model(), &QAbstractItemModel::rowsInserted, this, &StoredRecordsWindow::fitColumns);
  connect(grid_->model(), &QAbstractItemModel::rowsRemoved, this, &StoredRecordsWindow::fitColumns);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(grid_, &SpreadGrid::rowLeft, this, [this](int row) { number_->display(QString::number(row)); });

  emptyNote_ = placeControl(*this, kEmptyNote);
  emptyNote_->setAlignment(Qt::AlignCenter);
  emptyNote_->setFont(windowsFont(kPGothic, 12));
  emptyNote_->setAutoFillBackground(true);
  emptyNote_->setStyleSheet(QStringLiteral("QLabel { background: white; }"));
  emptyNote_->hide();

  restorePlacement();
  for (int col = kFirstHiddenColumn; col <= grid_->maxCols(); ++col) grid_->setColumnHidden(col, true);
  initial->setText(qs(services_.state.currentInitial));
  grid_->lockAll();
  number_->display(QStringLiteral("1"));
}

template <typename Work>
std::optional<StoreError::Kind> StoredRecordsWindow::tryStore(Work&& work) {
  for (;;) {
    try {
      BusyCursor busy;
      work();
      return std::nullopt;
    } catch (const StoreError& error) {
      if (error.kind() != StoreError::Kind::Busy) {
        services_.messages.ShowWarning(QString::fromUtf8(error.what()));
        return error.kind();
      }
      if (services_.messages.AskRetry(QString::fromUtf8(error.what())) != MessageAnswer::Retry) return error.kind();
    }
  }
}

bool StoredRecordsWindow::load() {
  if (tryStore([this] { fillFromStore(); })) return false;
  grid_->lockAll();
  if (grid_->maxRows() > 0) grid_->setActiveCell(1, 1);
  // The active row after loading is 1, also for an empty list.
  number_->display(QString::number(std::max(grid_->activeRow(), 1)));
  return true;
}

void StoredRecordsWindow::giveUp() { done(QDialog::Rejected); }

void StoredRecordsWindow::showWhetherEmpty() {
  emptyNote_->setText(qs(messages::nobodyStored(services_.state.currentInitial)));
  emptyNote_->setAccessibleName(emptyNote_->text());
  emptyNote_->setVisible(rowRecords_.empty());
  emptyNote_->raise();
}

void StoredRecordsWindow::fillFromStore() {
  StoredList list = store_.DataListSet(services_.state.currentInitial);
  grid_->setRedraw(false);
  grid_->setMaxRows(static_cast<int>(list.size()));
  rowRecords_.clear();
  rowRecords_.reserve(list.size());
  for (std::size_t record = 0; record < list.size(); ++record) {
    grid_->setRow(static_cast<int>(record) + 1);
    for (std::size_t column = 0; column < kStoreColumnCount; ++column) {
      grid_->setCol(static_cast<int>(column) + 1);
      grid_->setText(qs(list.cell(record, column)));
    }
    rowRecords_.push_back(list.identity(record));
  }
  grid_->setRedraw(true);
  showWhetherEmpty();
}

void StoredRecordsWindow::relist() {
  try {
    BusyCursor busy;
    fillFromStore();
  } catch (const StoreError& error) {
    current_ = false;
    guide_->setText(qs(captions::kStoredGuideStale));
    services_.messages.ShowWarning(qs(messages::kListNotReadAnew) + QChar('\n') + QString::fromUtf8(error.what()));
    return;
  }
  current_ = true;
  guide_->setText(qs(captions::kStoredGuide));
}

std::optional<int> StoredRecordsWindow::boxRow() {
  int row = static_cast<int>(roundHalfEven(std::clamp(leadingNumber(utf8(number_->text())), -1.0, 1e9)));
  if (row < 1) {
    services_.messages.ShowWarning(qs(messages::kNoRowNumber));
    return std::nullopt;
  }
  if (rowRecords_.empty()) {
    services_.messages.ShowWarning(qs(messages::nobodyStored(services_.state.currentInitial)));
    return std::nullopt;
  }
  if (row > static_cast<int>(rowRecords_.size())) {
    services_.messages.ShowWarning(qs(messages::kNoSuchRow));
    return std::nullopt;
  }
  return row;
}

void StoredRecordsWindow::takeRow() {
  std::optional<int> row = boxRow();
  if (!row) return;
  if (grid_->cellText(kYearColumn, *row).isEmpty()) {
    services_.messages.ShowWarning(qs(messages::kInvalidStoredRow));
    services_.endProgram();
    return;
  }
  std::array<std::string, kPickedColumns> cells;
  int active = grid_->activeRow();
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = utf8(grid_->cellText(static_cast<int>(i) + 1, active));
  if (auto damaged = takeListedRecord(services_.state.pickedEntry, cells)) {
    services_.messages.ShowWarning(qs(messages::damagedStoredRow(
        services_.state.currentInitial, active, texts::kListColumnHeadings[*damaged], cells[*damaged])));
    return;
  }
  goForward();
}

QString StoredRecordsWindow::personName(int row) const {
  return grid_->cellText(1, row).trimmed() + QChar(' ') + grid_->cellText(2, row).trimmed();
}

void StoredRecordsWindow::deleteRow() {
  if (!current_) {
    relist();
    if (current_) services_.messages.ShowWarning(qs(messages::kListReadAnew));
    return;
  }
  const int row = grid_->activeRow();
  if (row < 1 || row > static_cast<int>(rowRecords_.size())) return;
  if (services_.messages.ConfirmIrreversible(qs(messages::confirmDelete(utf8(personName(row))))) !=
      MessageAnswer::Yes) {
    grid_->setFocus(Qt::OtherFocusReason);
    return;
  }
  DeleteOutcome outcome = DeleteOutcome::NotFound;
  if (auto failure = tryStore([&] {
        outcome = store_.deleteListedRecord(services_.state.currentInitial, rowRecords_[static_cast<std::size_t>(row - 1)]);
      })) {
    // The list shows another file: nothing was deleted, and the new file is listed.
    if (*failure == StoreError::Kind::Replaced) relist();
    grid_->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (outcome == DeleteOutcome::Deleted) {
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
  grid_->clearRow(row);
  grid_->setRedraw(false);
  grid_->moveRowsUp(row + 1, grid_->maxRows(), row);
  grid_->setMaxRows(grid_->maxRows() - 1);
  grid_->setRedraw(true);
  rowRecords_.erase(rowRecords_.begin() + (row - 1));
}

void StoredRecordsWindow::fitColumns() {
  // The row-number column widens with the largest number; the grid keeps its designed
  // width, with room for the vertical scroll bar, so that 性別 stays in view.
  const int rowNumbers = grid_->verticalHeader()->sizeHint().width();
  const int scrollBar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
  const auto widths = columnWidthsWithin(grid_->width() - 2 * grid_->frameWidth() - scrollBar - rowNumbers);
  for (std::size_t i = 0; i < widths.size(); ++i) grid_->setColumnWidth(static_cast<int>(i), widths[i]);
}

GridPrintSettings StoredRecordsWindow::printSettings() {
  QString font = qs(captions::kListPrintFont);
  return {.abortMessage = qs(captions::kListPrintAbort),
          .jobName = qs(captions::kListPrintJob),
          .gridLines = true,
          .border = true,
          .header = font + qs(captions::kListPrintHeader),
          .footer = font + qs(captions::kListPrintFooter)};
}

void StoredRecordsWindow::printList() { services_.printer.PrintGrid(*grid_, printSettings()); }

bool StoredRecordsWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) grid_->takeFocus();
  return ChainWindow::event(event);
}

}  // namespace tavi::gui

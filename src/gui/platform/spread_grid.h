#pragma once
// The spreadsheet grid of the program's windows: numbered rows and columns counting from 1,
// cells the program fills through a selected cell, columns hidden or locked against the
// user's edits, and printing of the shown columns with a coded header and footer.
// It holds 100,000 rows of 32 columns: the cells are kept compactly (see
// SpreadGridModel) and all rows have one height. The grid's own functions count rows and
// columns from 1; those it inherits from QTableView (setColumnWidth, ...) count from 0.
// Keys: Tab and Shift+Tab leave the grid for the next or previous control of the window;
// the arrows, Home/End, Page Up/Down and Ctrl+Home/End move between cells. Typing never
// moves the current cell, so only such a deliberate move (or a click) changes the row.
#include <QString>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

#include "gui/platform/current_item_focus.h"

class QPagedPaintDevice;

namespace tavi::gui {

class GridRowSource;
class SpreadGridModel;

// Told before each page is made, with its number (from 1) and the number of pages;
// false stops the printing there.
using PrintProgress = std::function<bool(int page, int pages)>;

struct GridPrintSettings {
  QString abortMessage;  // the cancel button of the progress window (grid_print_job.h)
  QString jobName;       // the printer's document name
  bool gridLines = true;
  bool border = true;
  QString header;  // in the codes of core/results/grid_print_codes.h
  QString footer;
};

class SpreadGrid final : public QTableView {
  Q_OBJECT

 public:
  explicit SpreadGrid(QWidget* parent = nullptr);

  void setMaxCols(int cols);
  int maxCols() const;
  // Rows beyond the new count are dropped with their cells; new rows are empty.
  void setMaxRows(int rows);
  int maxRows() const;
  // Without a heading a column is headed by its number.
  void setColumnHeading(int col, const QString& heading);
  // Shows the rows of `source`, read as they are drawn, in place of cells set one by one;
  // as setMaxRows, rows are added or dropped at the end. Set it again once its rows
  // changed; a cell set afterwards first takes a copy of its texts. See SpreadGridModel.
  void setSource(std::shared_ptr<const GridRowSource> source);
  // Headings of rows 1, 2, ...; the rows beyond them, and every row when none are given,
  // are headed by their numbers.
  void setRowHeadings(std::vector<QString> headings);

  // The cell setText, setNumber and text work on; out of range, nothing is set and text() is "".
  void setRow(int row);
  void setCol(int col);
  // Shown unchanged, trailing blanks included.
  void setText(const QString& text);
  // Shown in general format: 1962, -12, 2.5.
  void setNumber(double value);
  QString text() const;
  // The shown text of any cell; "" when empty or out of range.
  QString cellText(int col, int row) const;

  void setColumnHidden(int col, bool hidden);
  // The user cannot edit a locked cell; in an unlocked one what the user types is kept as text.
  void setColumnLocked(int col, bool locked);
  // Every column, also those added afterwards.
  void lockAll();

  // The row of the current cell; 1 before the user has moved when there are rows, 0 without rows.
  int activeRow() const;
  // Its column; 0 before there is a current cell.
  int activeCol() const;
  void setActiveCell(int col, int row);

  // Off: changes are neither painted nor passed to the view one by one; on: shown at once.
  void setRedraw(bool on);

  // Moves the cells of rows firstRow to lastRow up so they start at destRow; the rows written
  // over lose their cells and the rows left behind are empty. Nothing when destRow is not
  // above firstRow or the rows are out of range.
  void moveRowsUp(int firstRow, int lastRow, int destRow);
  void clearRow(int row);

  void takeFocus();
  // Off: a typed character does not jump to a row whose text starts with it.
  void keyboardSearch(const QString&) override {}

  // Prints the shown columns, with the headings the grid shows on every page, as many rows
  // a page as fit between the header and the footer, scaled down to the page width when
  // wider. No dialog. Returns the number of pages printed, 0 when printing failed or was
  // stopped by `progress` (the printer's job is then aborted).
  int printOn(QPagedPaintDevice& device, const GridPrintSettings& settings, const PrintProgress& progress = {});

 signals:
  // The current cell moved to another row, by the user or by setActiveCell; not when the
  // row count changes.
  void rowLeft(int newRow);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void changeEvent(QEvent* event) override;

 private:
  // One height for all rows, a little more than the font's.
  void fitRowHeight();

  SpreadGridModel* model_;
  // Its current cell, kept aside while the focus is outside the grid.
  std::unique_ptr<CurrentItemWithFocus> currentCell_;
  int row_ = 0;
  int col_ = 0;
  int reportedRow_ = 0;
  bool quiet_ = false;  // no rowLeft while the row count changes
};

}  // namespace tavi::gui

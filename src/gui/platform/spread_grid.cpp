/*
 * Wraps a QTableView around SpreadGridModel and turns the grid's 1-based rows and columns into the
 * model's 0-based indices. While the row or column count or the source changes, quiet_ silences
 * currentChanged, and reportedRow_ is then set to the new row so rowLeft fires only on real moves.
 * Printing takes the view's geometry in screen pixels (gridLayout), measures the coded header and
 * footer in printer pixels (CodedLines), splits the rows into pages (pageLayout), and paints each
 * page's slice through a scaled painter (paintGridRows).
 */
#include "gui/platform/spread_grid.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "core/results/grid_print_codes.h"
#include "gui/platform/current_item_focus.h"
#include "gui/platform/fonts.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/spread_grid_model.h"

namespace tavi::gui {
namespace {

// Screen pixels are taken as 96 per inch, so on a 600 dpi printer one screen pixel becomes 600 /
// 96 = 6.25 printer pixels before any shrinking to the page width.
constexpr double kScreenDpi = 96;
constexpr double kCellPadding = 3;  // screen pixels on each side of a cell's text
constexpr int kRowPadding = 6;      // screen pixels a row is taller than its text
const QColor kHeadingShade(0xE8, 0xE8, 0xE8);

// Turns a parsed run font into a QFont, adding underline and strike-out, which windowsFont's
// arguments do not carry.
QFont printFont(const PrintFont& f) {
  QFont font = windowsFont(f.face, f.points, f.bold, f.italic);
  font.setPointSizeF(f.points);  // points on paper, not pixels of a screen
  font.setUnderline(f.underline);
  font.setStrikeOut(f.strikeOut);
  return font;
}

// A coded header or footer on the page, in printer pixels.
class CodedLines {
 public:
  // The codes are parsed once here. The device is held by reference so that every metric is taken
  // at the printer's resolution; the device must outlive this object.
  CodedLines(const QString& codes, QPaintDevice& device) : layout_(parsePrintCodes(utf8(codes))), device_(device) {}

  // The sum of all line heights, which pageLayout reserves at the top or bottom of the page; zero
  // when the layout has no lines.
  double height() const {
    double height = 0;
    for (const PrintLine& line : layout_) height += lineSize(line).height;
    return height;
  }

  // Each line is drawn in three passes, one per alignment. The runs of that alignment are measured
  // and laid end to end, starting at 0, centred in the leftover width, or ending at the right
  // edge. For example, with a width of 1000 and centred runs 300 wide, those runs start at x =
  // 350.
  void draw(QPainter& painter, double top, double width, int page) const {
    for (const PrintLine& line : layout_) {
      LineSize size = lineSize(line);
      for (PrintAlign align : {PrintAlign::Left, PrintAlign::Centre, PrintAlign::Right}) {
        std::vector<Piece> pieces;
        double used = 0;
        for (const PrintRun& run : line) {
          if (run.align != align) continue;
          // The run's text is asked for with this page's number, so it can differ from page to
          // page.
          Piece piece{printFont(run.font), qs(runText(run, page)), 0};
          piece.width = QFontMetricsF(piece.font, &device_).horizontalAdvance(piece.text);
          used += piece.width;
          pieces.push_back(std::move(piece));
        }
        double x = align == PrintAlign::Left ? 0 : align == PrintAlign::Centre ? (width - used) / 2 : width - used;
        for (const Piece& piece : pieces) {
          painter.setFont(piece.font);
          // Every piece is drawn on the line's baseline, which is the line top plus the tallest
          // ascent, so mixed fonts on one line line up.
          painter.drawText(QPointF(x, top + size.ascent), piece.text);
          x += piece.width;
        }
      }
      top += size.height;
    }
  }

 private:
  struct Piece {
    QFont font;
    QString text;
    double width;
  };
  struct LineSize {
    double ascent = 0;
    double height = 0;
  };

  // The tallest font of the line sets its height; an empty line has the default font's.
  LineSize lineSize(const PrintLine& line) const {
    double ascent = 0;
    double descent = 0;
    auto take = [&](const PrintFont& font) {
      QFontMetricsF metrics(printFont(font), &device_);
      ascent = std::max(ascent, metrics.ascent());
      descent = std::max(descent, metrics.descent());
    };
    if (line.empty()) take(PrintFont{});
    for (const PrintRun& run : line) take(run.font);
    // The height is ascent plus descent without the font's leading, so the coded lines sit tight
    // against each other.
    return {ascent, ascent + descent};
  }

  PrintLayout layout_;
  QPaintDevice& device_;
};

// The grid as the view shows it, in screen pixels: the shown columns, the headings and one row height.
struct GridLayout {
  // column is the model's 0-based column; x is its left edge, counted after the row headings.
  struct Column {
    int column;
    double x;
    double width;
  };
  bool rowHeadings;
  double rowHeadingWidth;
  double width;
  std::vector<Column> columns;
  double headingHeight;
  double rowHeight;
};

// Hidden columns are skipped and the shown ones are packed left to right. For example, with a row
// heading 40 wide, column 0 hidden and column 1 60 wide, column 1 gets x = 40 and the grid is 100
// wide.
GridLayout gridLayout(const SpreadGrid& view) {
  GridLayout grid{};
  grid.rowHeadings = !view.verticalHeader()->isHidden();
  grid.rowHeadingWidth = grid.rowHeadings ? view.verticalHeader()->sizeHint().width() : 0;
  grid.width = grid.rowHeadingWidth;
  for (int c = 0; c < view.maxCols(); ++c) {
    if (view.isColumnHidden(c)) continue;
    grid.columns.push_back({c, grid.width, double(view.columnWidth(c))});
    grid.width += view.columnWidth(c);
  }
  grid.headingHeight = view.horizontalHeader()->isHidden() ? 0 : view.horizontalHeader()->sizeHint().height();
  // One height serves every row because the vertical header is Fixed and fitRowHeight sets its
  // default section size.
  grid.rowHeight = view.verticalHeader()->defaultSectionSize();
  return grid;
}

// The pages in printer pixels: the grid scaled onto the page (down to its width when
// wider) between the header and the footer, and the rows that fit each page.
struct PageLayout {
  double width;
  double height;
  double footerHeight;
  double gridTop;
  double scale;
  int rowsPerPage;
  int count;
};

// Worked example on a 600 dpi page of 4800 x 6600 pixels. The scale is 6.25, but a grid 1000 wide
// would need 6250 pixels, so the scale drops to 4.8. The gap is 75; with a 100-pixel header the
// grid starts at 175, and with a 100-pixel footer it ends at 6425. That leaves 6250 / 4.8 ≈ 1302
// screen pixels. Minus headings 24 high, rows 20 high give 63 rows per page, and 1000 rows take 16
// pages.
PageLayout pageLayout(const GridLayout& grid, const QPagedPaintDevice& printer, double headerHeight,
                      double footerHeight, int rows) {
  PageLayout page{};
  page.width = printer.width();
  page.height = printer.height();
  page.footerHeight = footerHeight;
  // The gap between the grid and the header or footer is an eighth of an inch.
  const double gap = printer.logicalDpiY() / 8.0;
  page.scale = printer.logicalDpiX() / kScreenDpi;
  if (grid.width * page.scale > page.width) page.scale = page.width / grid.width;
  page.gridTop = headerHeight > 0 ? headerHeight + gap : 0;
  const double gridBottom = page.height - (footerHeight > 0 ? footerHeight + gap : 0);
  // At least one row goes on each page, even when the header and footer leave no room for it.
  page.rowsPerPage = std::max(1, int(((gridBottom - page.gridTop) / page.scale - grid.headingHeight) / grid.rowHeight));
  // A grid without rows still prints one page, with the headings only.
  page.count = std::max(1, (rows + page.rowsPerPage - 1) / page.rowsPerPage);
  return page;
}

// The cell is inset by the padding on the left and right only; the text keeps the full row height.
QRectF cellRect(double x, double y, double width, double height) {
  return QRectF(x + kCellPadding, y, width - 2 * kCellPadding, height);
}

// Paints `count` rows from `firstRow` (from 0) under the column headings, in screen pixels
// from the painter's origin, with the grid lines and the border the settings ask for.
void paintGridRows(QPainter& painter, const SpreadGrid& view, const GridLayout& grid, int firstRow, int count,
                   const GridPrintSettings& settings) {
  // The height covers only the rows drawn on this page, so on a short last page the lines stop at
  // its last row.
  const double height = grid.headingHeight + count * grid.rowHeight;
  painter.fillRect(QRectF(0, 0, grid.width, grid.headingHeight), kHeadingShade);
  painter.fillRect(QRectF(0, grid.headingHeight, grid.rowHeadingWidth, count * grid.rowHeight), kHeadingShade);
  const QAbstractItemModel& model = *view.model();
  for (const GridLayout::Column& c : grid.columns) {
    QString heading = model.headerData(c.column, Qt::Horizontal, Qt::DisplayRole).toString();
    painter.drawText(cellRect(c.x, 0, c.width, grid.headingHeight), Qt::AlignCenter | Qt::TextSingleLine, heading);
  }
  for (int i = 0; i < count; ++i) {
    const int row = firstRow + i;
    const double y = grid.headingHeight + i * grid.rowHeight;
    if (grid.rowHeadings) {
      painter.drawText(cellRect(0, y, grid.rowHeadingWidth, grid.rowHeight), Qt::AlignCenter, QString::number(row + 1));
    }
    for (const GridLayout::Column& c : grid.columns) {
      // cellText counts from 1, the layout and the loop from 0.
      QString text = view.cellText(c.column + 1, row + 1);
      if (text.isEmpty()) continue;
      // The alignment comes from the model: numbers are right-aligned, text is left-aligned, and
      // every cell is left-aligned while a row source is shown.
      int align = model.index(row, c.column).data(Qt::TextAlignmentRole).toInt();
      painter.drawText(cellRect(c.x, y, c.width, grid.rowHeight), align | Qt::TextSingleLine, text);
    }
  }
  if (settings.gridLines) {
    painter.setPen(QPen(Qt::darkGray, 0));  // the finest line the printer draws
    painter.drawLine(QLineF(0, 0, 0, height));
    if (grid.rowHeadings) painter.drawLine(QLineF(grid.rowHeadingWidth, 0, grid.rowHeadingWidth, height));
    for (const GridLayout::Column& c : grid.columns) painter.drawLine(QLineF(c.x + c.width, 0, c.x + c.width, height));
    painter.drawLine(QLineF(0, 0, grid.width, 0));
    // This draws count + 1 lines, from the line under the headings to the line under the last row;
    // the top edge is drawn just above.
    for (int i = 0; i <= count; ++i) {
      const double y = grid.headingHeight + i * grid.rowHeight;
      painter.drawLine(QLineF(0, y, grid.width, y));
    }
  }
  if (settings.border) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // The border is drawn last, over the outer grid lines.
    painter.drawRect(QRectF(0, 0, grid.width, height));
  }
}

}  // namespace

SpreadGrid::SpreadGrid(QWidget* parent) : QTableView(parent), model_(new SpreadGridModel(this)) {
  quiet_ = true;  // no current cell to tell of yet
  setModel(model_);
  quiet_ = false;
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);
  // AnyKeyPressed lets typing on a cell start editing it directly.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  // Fixed sizing keeps every row at the one default height that printing relies on.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  fitRowHeight();
  // This is created last. Until then currentChanged must return early, because activeRow reads
  // this member.
  currentCell_ = std::make_unique<CurrentItemWithFocus>(*this);
}

void SpreadGrid::setMaxCols(int cols) {
  // Changing the model can move the current cell; quiet_ hides that move, and reportedRow_ is then
  // resynced to the new row.
  quiet_ = true;
  model_->setColumns(cols);
  quiet_ = false;
  reportedRow_ = activeRow();
}

int SpreadGrid::maxCols() const { return model_->columnCount(); }

void SpreadGrid::setMaxRows(int rows) {
  // Same as setMaxCols: the move caused by dropping rows is silent.
  quiet_ = true;
  model_->setRows(rows);
  quiet_ = false;
  reportedRow_ = activeRow();
}

int SpreadGrid::maxRows() const { return model_->rowCount(); }

void SpreadGrid::setSource(std::shared_ptr<const GridRowSource> source) {
  // Same as setMaxCols: the move caused by changing the source is silent.
  quiet_ = true;
  model_->setSource(std::move(source));
  quiet_ = false;
  reportedRow_ = activeRow();
}

void SpreadGrid::setColumnHeading(int col, const QString& heading) { model_->setHeading(col - 1, heading); }

void SpreadGrid::setRowHeadings(std::vector<QString> headings) { model_->setRowHeadings(std::move(headings)); }

// Only stored here; the model checks the range when setText, setNumber or text use it.
void SpreadGrid::setRow(int row) { row_ = row; }

void SpreadGrid::setCol(int col) { col_ = col; }

void SpreadGrid::setText(const QString& text) { model_->setText(row_ - 1, col_ - 1, text); }

void SpreadGrid::setNumber(double value) { model_->setNumber(row_ - 1, col_ - 1, value); }

QString SpreadGrid::text() const { return model_->shownText(row_ - 1, col_ - 1); }

QString SpreadGrid::cellText(int col, int row) const { return model_->shownText(row - 1, col - 1); }

void SpreadGrid::setColumnHidden(int col, bool hidden) {
  if (col >= 1 && col <= maxCols()) QTableView::setColumnHidden(col - 1, hidden);
}

void SpreadGrid::setColumnLocked(int col, bool locked) { model_->setLocked(col - 1, locked); }

void SpreadGrid::lockAll() { model_->lockAll(); }

// Before the user has moved, the current index is invalid, and row 1 is reported when there are
// rows.
int SpreadGrid::activeRow() const {
  QModelIndex current = currentCell_->current();
  if (current.isValid()) return current.row() + 1;
  return maxRows() > 0 ? 1 : 0;
}

// An invalid index has column -1, so this gives 0.
int SpreadGrid::activeCol() const { return currentCell_->current().column() + 1; }

// An out-of-range cell is ignored. Otherwise it is made current and scrolled into view, and
// currentCell_ keeps it aside when the grid lacks focus.
void SpreadGrid::setActiveCell(int col, int row) {
  QModelIndex index = model_->index(row - 1, col - 1);
  if (!index.isValid()) return;
  setCurrentIndex(index);
  scrollTo(index);
  currentCell_->putAsideUnlessFocused();
}

// When turning on, the model first emits the changes it gathered, then painting resumes. When
// turning off, painting stops before the model starts gathering.
void SpreadGrid::setRedraw(bool on) {
  if (on) {
    model_->setRedraw(true);
    setUpdatesEnabled(true);
  } else {
    setUpdatesEnabled(false);
    model_->setRedraw(false);
  }
}

void SpreadGrid::moveRowsUp(int firstRow, int lastRow, int destRow) {
  model_->moveRowsUp(firstRow - 1, lastRow - 1, destRow - 1);
}

void SpreadGrid::clearRow(int row) { model_->clearRow(row - 1); }

void SpreadGrid::takeFocus() { setFocus(Qt::OtherFocusReason); }

void SpreadGrid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitRowHeight();
}

void SpreadGrid::fitRowHeight() {
  verticalHeader()->setMinimumSectionSize(0);
  // The minimum section size is dropped first so a small font's height is not raised to the
  // header's minimum.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
}

// rowLeft fires only when the 1-based row differs from the last reported one. A move within the
// same row is silent, and reaching row 0 (no rows) updates reportedRow_ without a signal.
void SpreadGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (quiet_) return;
  int row = activeRow();
  if (row == reportedRow_) return;
  reportedRow_ = row;
  if (row > 0) emit rowLeft(row);
}

int SpreadGrid::printOn(QPagedPaintDevice& printer, const GridPrintSettings& settings, const PrintProgress& progress) {
  // A printer's job is named and, when stopped, aborted; pages in memory are just dropped.
  auto* job = dynamic_cast<QPrinter*>(&printer);
  if (job && !settings.jobName.isEmpty()) job->setDocName(settings.jobName);
  QPainter painter;
  // When the painter cannot start on the device, nothing is printed and 0 is returned.
  if (!painter.begin(&printer)) return 0;

  const GridLayout grid = gridLayout(*this);
  const CodedLines header(settings.header, printer);
  const CodedLines footer(settings.footer, printer);
  const PageLayout pages = pageLayout(grid, printer, header.height(), footer.height(), maxRows());
  QFont cellFont = font();
  // The cell font is fixed in pixels, so under the painter's scale the text keeps its on-screen
  // size relative to the cells.
  cellFont.setPixelSize(QFontInfo(font()).pixelSize());

  for (int page = 0; page < pages.count; ++page) {
    // progress is asked before each page, including the first; a false answer aborts a printer job
    // and returns 0.
    if (progress && !progress(page + 1, pages.count)) {
      if (job) job->abort();
      painter.end();
      return 0;
    }
    // newPage is called only between pages; a failure there ends printing with 0.
    if (page > 0 && !printer.newPage()) {
      painter.end();
      return 0;
    }
    painter.setPen(QPen(Qt::black));
    // The header and footer are drawn unscaled, in printer pixels, across the full page width.
    header.draw(painter, 0, pages.width, page + 1);
    footer.draw(painter, pages.height - pages.footerHeight, pages.width, page + 1);

    const int firstRow = page * pages.rowsPerPage;
    painter.save();
    painter.translate(0, pages.gridTop);
    painter.scale(pages.scale, pages.scale);
    painter.setFont(cellFont);
    // The last page takes only the remainder: with 1000 rows at 63 a page, page index 15 starts at
    // row 945 and draws 55 rows.
    paintGridRows(painter, *this, grid, firstRow, std::min(pages.rowsPerPage, maxRows() - firstRow), settings);
    painter.restore();
  }
  // The page count is returned only if ending the painter succeeds.
  return painter.end() ? pages.count : 0;
}

}  // namespace tavi::gui

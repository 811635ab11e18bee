/*
 * Fills and styles the result windows' grids. Each fill helper selects a cell by setting the
 * current row and column and then writes it, starting at row 1 and going down one row per item.
 * Styling locks the grid, hides both headers and fits the rows to the grid's height. Headings are
 * stored from column 1 on.
 */
#include "gui/results/result_grid.h"

#include <QHeaderView>
#include <algorithm>

#include "gui/platform/qt_text.h"
#include "gui/platform/spread_grid.h"

namespace tavi::gui {

void fillGridColumn(SpreadGrid& grid, int column, std::span<const std::string_view> texts) {
  int row = 1;
  for (std::string_view text : texts) {
    grid.setRow(row++);
    grid.setCol(column);
    grid.setText(qs(text));
  }
}

void fillGridColumn(SpreadGrid& grid, int column, std::span<const GridValue> values) {
  int row = 1;
  for (const GridValue& value : values) {
    grid.setRow(row++);
    grid.setCol(column);
    // A GridValue that holds a string is written as text, and any other is read as its int16_t and
    // written as a number.
    if (const auto* text = std::get_if<std::string>(&value)) {
      grid.setText(qs(*text));
    } else {
      grid.setNumber(std::get<int16_t>(value));
    }
  }
}

void styleResultGrid(SpreadGrid& grid, std::initializer_list<int> columnWidths) {
  grid.lockAll();
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  // Rows as low as it takes for all of them to show, down to the height of the text.
  int fitting = (grid.height() - 2 * grid.frameWidth()) / std::max(grid.maxRows(), 1);
  // The height never goes below the text height plus 2 or above the current default. With a text
  // height of 12 and a default of 30, a fitting of 15 stays 15, and a fitting of 10 becomes 14.
  int rowHeight = std::clamp(fitting, grid.fontMetrics().height() + 2, grid.verticalHeader()->defaultSectionSize());
  grid.verticalHeader()->setDefaultSectionSize(rowHeight);
  int column = 0;
  // The widths go to columns 0, 1, 2 and so on, in the order given.
  for (int width : columnWidths) grid.setColumnWidth(column++, width);
  grid.horizontalHeader()->setStretchLastSection(true);
}

void nameGridColumns(SpreadGrid& grid, std::initializer_list<QString> headings) {
  int column = 1;
  for (const QString& heading : headings) grid.setColumnHeading(column++, heading);
}

}  // namespace tavi::gui

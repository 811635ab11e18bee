#pragma once
// The grids of the result windows: read-only, without headings, filled a column at a
// time from row 1 down, each cell by selecting it and setting its text or number.
#include <QString>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/results/result_grids.h"

namespace tavi::gui {

class SpreadGrid;

void fillGridColumn(SpreadGrid& grid, int column, std::span<const std::string_view> texts);
void fillGridColumn(SpreadGrid& grid, int column, std::span<const GridValue> values);

// Locks every cell, hides the headings, lowers the rows so that all of them show where the
// text allows, and sets the column widths in pixels (the last one fills the rest).
void styleResultGrid(SpreadGrid& grid, std::initializer_list<int> columnWidths);

// Heads the columns from column 1 on. The headings stay hidden; a screen reader tells
// them with each cell.
void nameGridColumns(SpreadGrid& grid, std::initializer_list<QString> headings);

}  // namespace tavi::gui

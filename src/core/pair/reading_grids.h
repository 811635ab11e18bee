#pragma once
// The columns of the detailed and compatibility grids of a reading.
#include <array>

#include "core/entry/pair_side.h"
#include "core/pair/reading.h"
#include "core/results/result_grids.h"

namespace tavi {

// The detailed grid's column of one person (column 2 the first, 3 the second), with what
// that person feels about the other.
std::array<GridValue, 26> detailedGridColumn(const Reading& reading, PairSide person);

// Column 2 of the compatibility grid.
std::array<GridValue, 10> compatibilityGridColumn(const Reading& reading);

}  // namespace tavi

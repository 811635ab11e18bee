#pragma once
// What the grids of the detailed and the compatibility windows show, cell by cell.
#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace tavi {

struct ReadingState;

// A cell's value: a text as it is held (trailing blanks included) or a number.
using GridValue = std::variant<std::string, int16_t>;

// Column 2 (person 1, with scores12) or 3 (person 2, with scores21) of the detailed grid,
// rows 1 to 26; `person` other than 1 is taken as 2. Column 1 is texts::kDetailedRowNames.
std::array<GridValue, 26> detailedGridColumn(const ReadingState& state, int person);

// Column 2 of the compatibility grid, rows 1 to 10; column 1 is texts::kCompatibilityRowNames.
std::array<GridValue, 10> compatibilityGridColumn(const ReadingState& state);

}  // namespace tavi

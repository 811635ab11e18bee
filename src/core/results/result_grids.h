#pragma once
// What the grids of the detailed and the compatibility windows show, cell by cell.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/chart/day_record.h"
#include "core/entry/person_entry.h"
#include "core/reading/score_set.h"

namespace tavi {

// A cell's value: a text as it is held (trailing blanks included) or a number.
using GridValue = std::variant<std::string, int16_t>;

// One person's side of a reading: the person, the other one and what the reading
// found about the person's feelings for the other.
struct DetailedGridSide {
  const PersonEntry& own;
  const PersonEntry& other;
  const ScoreSet& scores;
  const ChartRecord& chart;
  std::string_view likingText;
  std::string_view bloodLetters;
};

// A person's column of the detailed grid, rows 1 to 26; column 1 is texts::kDetailedRowNames.
std::array<GridValue, 26> detailedGridColumnOf(const DetailedGridSide& side);

// Column 2 of the compatibility grid, rows 1 to 10; column 1 is texts::kCompatibilityRowNames.
std::array<GridValue, 10> compatibilityGridColumnOf(const PersonEntry& person1, const PersonEntry& person2,
                                                    const CompatibilitySet& compat);

}  // namespace tavi

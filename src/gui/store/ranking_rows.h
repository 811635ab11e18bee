#pragma once
// The rows the ranking window shows: the ranked persons in the chosen order, only those the
// filter lets through. Its grid shows them from here; a row's texts are made the first time
// they are asked for and kept.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ranking/ranked_cells.h"
#include "gui/platform/grid_row_source.h"

namespace tavi::gui {

// Which ranked persons are shown: born in a range of years, filed under one initial.
struct RankingFilter {
  std::optional<int> firstYear, lastYear;
  std::optional<std::size_t> table;  // a place in kStoreTableNames; all when empty
};

class RankingRows final : public GridRowSource {
 public:
  // The persons, in the order to show them, and the side the ranked person takes.
  RankingRows(std::vector<RankedPerson> persons, PairSide rankedSide, const RankingFilter& filter);

  std::size_t rowCount() const override { return shown_.size(); }
  std::string_view text(std::size_t row, std::size_t column) const override;

  const RankedPerson& person(std::size_t row) const { return persons_[shown_[row]]; }
  // The shown persons, top to bottom.
  std::vector<const RankedPerson*> shownPersons() const;

 private:
  std::vector<RankedPerson> persons_;
  PairSide rankedSide_;
  std::vector<std::size_t> shown_;  // places in persons_
  mutable std::unordered_map<std::size_t, std::array<std::string, kRankColumnCount>> cells_;
};

}  // namespace tavi::gui

/*
 * Keeps every ranked person but shows only the places of those the filter passes, in their given
 * order. A shown person's cell texts are built on first request and cached by place in persons_.
 */
#include "gui/store/ranking_rows.h"

namespace tavi::gui {

RankingRows::RankingRows(std::vector<RankedPerson> persons, PairSide rankedSide, const RankingFilter& filter)
    : persons_(std::move(persons)), rankedSide_(rankedSide) {
  for (std::size_t i = 0; i < persons_.size(); ++i) {
    const RankedPerson& p = persons_[i];
    // An unset bound or table lets everyone through, and both year bounds include the year itself.
    if (filter.firstYear && p.birthYear < *filter.firstYear) continue;
    if (filter.lastYear && p.birthYear > *filter.lastYear) continue;
    if (filter.table && p.table != *filter.table) continue;
    shown_.push_back(i);
  }
}

std::string_view RankingRows::text(std::size_t row, std::size_t column) const {
  if (row >= shown_.size() || column >= kRankColumnCount) return {};
  // try_emplace only reports made for a new entry, so a row's texts are built once.
  auto [cells, made] = cells_.try_emplace(shown_[row]);
  if (made) cells->second = rankedCells(persons_[shown_[row]], rankedSide_);
  return cells->second[column];
}

std::vector<const RankedPerson*> RankingRows::shownPersons() const {
  std::vector<const RankedPerson*> shown;
  shown.reserve(shown_.size());
  for (std::size_t i : shown_) shown.push_back(&persons_[i]);
  return shown;
}

}  // namespace tavi::gui

/*
 * Serves the grid's rows from one of two record lists held in a variant, forwarding cell, identity
 * and initial lookups to whichever it holds. A deleted row stays in the list: its record place
 * goes into removed_, and every row is mapped through record() to skip such places.
 */
#include "gui/store/listed_rows.h"

#include <algorithm>

namespace tavi::gui {

ListedRows::ListedRows(StoredList records, std::string initial)
    : records_(std::move(records)), initial_(std::move(initial)) {}

ListedRows::ListedRows(FoundList found) : records_(std::move(found)) {}

std::size_t ListedRows::rowCount() const {
  // The list never shrinks, so the row count is its size less the places left out.
  return std::visit([](const auto& records) { return records.size(); }, records_) - removed_.size();
}

std::string_view ListedRows::text(std::size_t row, std::size_t column) const {
  if (column >= kStoreColumnCount) return {};
  return std::visit([&](const auto& records) { return records.cell(record(row), column); }, records_);
}

std::string_view ListedRows::initial(std::size_t row) const {
  if (const auto* found = std::get_if<FoundList>(&records_)) return found->initial(record(row));
  return initial_;
}

const RecordIdentity& ListedRows::identity(std::size_t row) const {
  return std::visit([&](const auto& records) -> const RecordIdentity& { return records.identity(record(row)); },
                    records_);
}

void ListedRows::remove(std::size_t row) {
  const std::size_t gone = record(row);
  // upper_bound keeps removed_ ascending, which record() needs in order to stop early.
  removed_.insert(std::upper_bound(removed_.begin(), removed_.end(), gone), gone);
}

// Each removed place at or below the running place pushes it one further: with removed {1,3}, row
// 2 goes to 3 past 1, then to 4 past 3, giving record 4.
std::size_t ListedRows::record(std::size_t row) const {
  std::size_t record = row;
  for (std::size_t left : removed_) {
    if (left > record) break;
    ++record;
  }
  return record;
}

}  // namespace tavi::gui

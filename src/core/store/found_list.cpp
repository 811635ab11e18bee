/*
 * Keeps the found persons' texts in one StoredList and their tables as runs, with a new run opened
 * each time the initial changes.
 */
#include "core/store/found_list.h"

#include <algorithm>

namespace tavi {

std::string_view FoundList::initial(std::size_t person) const {
  auto after = std::upper_bound(runs_.begin(), runs_.end(), person,
                                [](std::size_t p, const TableRun& run) { return p < run.first; });
  // After adding A, A, B the runs start at 0 and 2; person 1 stops before the run at 2, so prev
  // gives A.
  return std::prev(after)->initial;
}

void FoundList::add(std::string_view initial, const ListedRow& row) {
  if (runs_.empty() || runs_.back().initial != initial) runs_.push_back({std::string(initial), size()});
  records_.add(row.texts(), row.identity());
}

}  // namespace tavi

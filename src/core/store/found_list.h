#pragma once
// The persons a search across the initials finds, in the order found. Their texts
// are kept in one StoredList, so that finding everyone takes no heap allocation per
// cell, and the initial once per run of persons from the same table.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/store_listing.h"

namespace tavi {

class FoundList {
 public:
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }

  // The table the person was found in.
  std::string_view initial(std::size_t person) const;

  // Column counts from 0, as StoredList::cell: the list texts, Num last.
  std::string_view cell(std::size_t person, std::size_t column) const { return records_.cell(person, column); }
  ListedRecord operator[](std::size_t person) const { return records_[person]; }

  // As a listing of the person's table gives it.
  const RecordIdentity& identity(std::size_t person) const { return records_.identity(person); }

  // Adds the row a search has just read from the table of an initial.
  void add(std::string_view initial, const ListedRow& row);

 private:
  struct TableRun {
    std::string initial;
    std::size_t first;  // the first person of the run
  };

  StoredList records_;
  std::vector<TableRun> runs_;
};

}  // namespace tavi

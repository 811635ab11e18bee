#pragma once
// The cursor on one initial's table: its checked name and the statements of the
// store operations. The caller holds the transaction around them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/store/store_listing.h"
#include "core/store/stored_person.h"

namespace tavi {

class SqliteConnection;

class KasiraTable {
 public:
  // Throws StoreError: TableRefused for a name not in the fixed list, TableMissing
  // when the store lacks the table, TableLayout when a column is missing.
  KasiraTable(SqliteConnection& db, std::string_view initial);

  const std::string& name() const { return name_; }

  // Rewrites Num as 1..n in stored order; rows already right are not written. Throws
  // StoreError (NumOutOfRange) when n does not fit Num, for the caller to roll back.
  void renumber();

  // Every record in stored order, as the list shows it.
  StoredList listedRecords();

  // Every record in stored order, handed to visit one at a time as it is read.
  void visitListedRecords(const std::function<void(const ListedRecord&)>& visit);

  // Deletes the first record in stored order whose Num equals num; false when none.
  bool deleteNum(int32_t num);

  // Appends a row and returns its Num: the last row's Num plus 1, or 1 when no
  // row has a Num of at least 1. Throws StoreError (NumOutOfRange) when that number
  // would not fit Num: the table is full.
  int32_t append(const StoredPerson& person);

 private:
  int32_t nextNum();

  SqliteConnection& db_;
  std::string name_;
  std::string quoted_;
};

}  // namespace tavi

#pragma once
// The cursor on one initial's table: its checked name and the statements of the
// store operations. The caller holds the transaction around them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/store/store_listing.h"
#include "core/store/stored_person.h"
#include "core/store/stored_record.h"

namespace tavi {

class StoreConnection;
class StoreStatement;

// What a delete did: the record was deleted, no record has the number or key, or
// the record there is not the one the caller expected (and was kept).
enum class DeleteOutcome { Deleted, NotFound, Changed };

// Whether a table still holds the record a listing showed: it does, no record has
// its key, or another record took its key.
enum class ListedState { Held, NotFound, Changed };

class KasiraTable {
 public:
  // Throws StoreError: TableRefused for a name not in the fixed list, TableMissing
  // when the store lacks the table, TableLayout when a column is missing.
  KasiraTable(StoreConnection& db, std::string_view initial);

  const std::string& name() const { return name_; }

  // Rewrites Num as 1..n in stored order; rows already right are not written. Throws
  // StoreError (NumOutOfRange) when n does not fit Num, for the caller to roll back.
  void renumber();

  // Every record in stored order, as the list shows it, with its identity.
  StoredList listedRecords();

  // Every record in stored order, handed to visit one at a time as it is read.
  void visitListedRecords(const std::function<void(const ListedRecord&)>& visit);

  // Deletes the first record in stored order whose Num equals num, when its surname
  // (trailing blanks aside) is the expected one or none is expected.
  DeleteOutcome deleteNum(int32_t num, std::optional<std::string_view> expectedSurname);

  // Whether the record a listing showed is still there with the texts it was listed
  // with (its Num aside).
  ListedState listedState(const RecordIdentity& record);

  // The record a listing showed, read back by its stored values, when it is still held
  // (listedState); nothing otherwise.
  std::optional<StoredRead> readListed(const RecordIdentity& record);

  // Every record in stored order, read back by its stored values, with its Num.
  void visitStoredRecords(const std::function<void(int32_t num, const StoredRead& read)>& visit);

  // Deletes the record a listing showed, only when it is still held (listedState).
  DeleteOutcome deleteListed(const RecordIdentity& record);

  // Hands visit each record in stored order whose surname or given name contains
  // text (compared as stored, byte for byte).
  void visitMatching(std::string_view text, const std::function<void(const ListedRow&)>& visit);

  // The first record in stored order whose Num equals num, as a listing reads it;
  // false when there is none.
  bool readNum(int32_t num, ListedRow& row);

  // Rewrites every column of the record with that key but Num, which stays, and
  // returns that Num (0 when it does not fit 32 bits).
  int32_t rewrite(int64_t seq, const StoredPerson& person);

  // Deletes the record with that key.
  void deleteSeq(int64_t seq);

  // Appends a row after the last one in stored order and returns its Num: the last
  // row's Num plus 1, or 1 when no row has a Num of at least 1. Throws StoreError when
  // the table is full: OrderFull when no Seq follows the last row's, NumOutOfRange
  // when the number would not fit Num.
  int32_t append(const StoredPerson& person);

 private:
  int32_t nextNum(int64_t lastNum);
  // The statement that finds a listed record by its key: its listed columns, then Seq.
  std::string findListedSql() const;
  // Steps `find` to the record a listing showed; whether the table still holds it as listed.
  static ListedState seekListed(StoreStatement& find, const RecordIdentity& record);

  StoreConnection& db_;
  std::string name_;
  std::string quoted_;
};

}  // namespace tavi

#pragma once
// The list of a table as the stored-records window shows it: per record the
// texts of the 32 list columns, kept in one buffer so that a large table lists
// without a heap allocation per cell. ListedRow holds one record at a time, for
// listings that write each record as it is read.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/store_tables.h"

namespace tavi {

class SqliteStatement;

// The 32 texts of one record, viewing into its StoredList.
using ListedRecord = std::array<std::string_view, kStoreColumnCount>;

// Which record a listed row shows: its key in the table (Seq, which no listing
// changes, unlike Num) and a fingerprint of the texts it was listed with, Num left
// out. A key that another program freed and gave to a new record is told apart by
// the fingerprint.
struct RecordIdentity {
  int64_t seq = 0;
  uint64_t shownTexts = 0;

  bool operator==(const RecordIdentity&) const = default;
};

// The fingerprint of a record's list texts, all but Num.
uint64_t shownTextsFingerprint(const ListedRecord& texts);

class StoredList {
 public:
  std::size_t size() const { return cellEnds_.size() / kStoreColumnCount; }
  bool empty() const { return cellEnds_.empty(); }

  // Column counts from 0 (list column 1).
  std::string_view cell(std::size_t record, std::size_t column) const;
  ListedRecord operator[](std::size_t record) const;
  const RecordIdentity& identity(std::size_t record) const { return identities_[record]; }

  // Makes room for that many records of typical length.
  void reserve(std::size_t records);

  // Adds a record from a row of the 32 columns in table order followed by Seq:
  // numbers in the general format, texts as stored (trailing blanks kept), the blood
  // type code as its text, the eldest-child and sex codes as their marks.
  void add(const SqliteStatement& row);

  // Adds a record from texts already listed, with its identity.
  void add(const ListedRecord& texts, const RecordIdentity& identity);

 private:
  void addCell(std::string_view text);

  std::string texts_;
  std::vector<uint32_t> cellEnds_;  // where each cell ends in texts_, record after record
  std::vector<RecordIdentity> identities_;
};

// The texts of the record last read; its buffer is reused, so the texts are valid
// until the next read.
class ListedRow {
 public:
  // Takes the texts of a row as StoredList::add does.
  void read(const SqliteStatement& row);

  const ListedRecord& texts() const { return texts_; }
  RecordIdentity identity() const { return {seq_, shownTextsFingerprint(texts_)}; }

 private:
  std::string buffer_;
  ListedRecord texts_;
  int64_t seq_ = 0;
};

}  // namespace tavi

#pragma once
// The list of a table as the stored-records window shows it: per record the
// texts of the 32 list columns, kept in one buffer so that a large table lists
// without a heap allocation per cell, with where each record starts and, mostly in
// one byte per cell, where its cells end. ListedRow holds one record at a time, for
// listings that write each record as it is read.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/store_tables.h"

namespace tavi {

class StoreStatement;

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
  std::size_t size() const { return identities_.size(); }
  bool empty() const { return identities_.empty(); }

  // Column counts from 0 (list column 1).
  std::string_view cell(std::size_t record, std::size_t column) const;
  ListedRecord operator[](std::size_t record) const;
  const RecordIdentity& identity(std::size_t record) const { return identities_[record]; }

  // Makes room for that many records of typical length.
  void reserve(std::size_t records);

  // Adds a record from a row of the 32 columns in table order followed by Seq:
  // numbers in the general format, texts as stored (trailing blanks kept), the blood
  // type code as its text, the eldest-child and sex codes as their marks.
  void add(const StoreStatement& row);

  // Adds a record from texts already listed, with its identity.
  void add(const ListedRecord& texts, const RecordIdentity& identity);

 private:
  // Where cells 1 to 31 of a record end, counted from the record's start; the last
  // cell ends with the record.
  static constexpr std::size_t kInnerEnds = kStoreColumnCount - 1;
  // A record of at most this many bytes keeps its ends in one byte each.
  static constexpr std::size_t kShortRecord = 255;

  // Where each cell of a record ends, counted from its start.
  using CellEnds = std::array<uint32_t, kStoreColumnCount>;

  // Appends the texts add() hands it as the cells of a new record; returns their ends.
  template <typename Cells>
  CellEnds appendTexts(Cells&& cells);
  // Files the record whose texts were appended last.
  void addRecord(const CellEnds& ends, const RecordIdentity& identity);
  std::size_t recordEnd(std::size_t record) const;

  std::string texts_;
  std::vector<uint32_t> recordStarts_;  // where each record begins in texts_
  std::vector<uint8_t> shortEnds_;      // kInnerEnds per record; unused for a long record
  std::vector<uint32_t> longRecords_;   // the records longer than kShortRecord, ascending
  std::vector<uint32_t> longEnds_;      // kInnerEnds for each of them
  std::vector<RecordIdentity> identities_;
};

// The texts of the record last read; its buffer is reused, so the texts are valid
// until the next read.
class ListedRow {
 public:
  // Takes the texts of a row as StoredList::add does.
  void read(const StoreStatement& row);

  const ListedRecord& texts() const { return texts_; }
  RecordIdentity identity() const { return {seq_, shownTextsFingerprint(texts_)}; }

 private:
  std::string buffer_;
  ListedRecord texts_;
  int64_t seq_ = 0;
};

}  // namespace tavi

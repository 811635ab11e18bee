/*
 * Turns statement rows into the texts the list shows and keeps them compactly. listCells decides
 * each column's text. StoredList appends every record's texts to one string and records where each
 * record starts. The cell ends are kept in one byte each when a record is at most kShortRecord
 * bytes, and otherwise in a side table found by binary search. Each record also gets an identity
 * made of its Seq and a fingerprint of its texts. ListedRow fills one reused buffer per read
 * instead of keeping records.
 */
#include "core/store/store_listing.h"

#include <algorithm>
#include <charconv>

#include "core/store/blood_type.h"
#include "core/store/store_connection.h"
#include "resources/texts/store_list_texts.h"

namespace tavi {
namespace {

// List columns (0-based) that show a code as a text.
constexpr int kBloodColumn = 7;
constexpr int kEldestColumn = 11;
constexpr int kSexColumn = 12;
// The statement's column after the 32 list columns.
constexpr int kSeqColumn = static_cast<int>(kStoreColumnCount);

// A fixed buffer, so formatting a number allocates nothing. to_chars writes no terminator, so the
// length is kept alongside.
struct NumberText {
  char buffer[32];
  std::size_t length;
  std::string_view view() const { return {buffer, length}; }
};

NumberText integerText(int64_t value) {
  NumberText t;
  t.length = static_cast<std::size_t>(std::to_chars(t.buffer, t.buffer + sizeof t.buffer, value).ptr - t.buffer);
  return t;
}

NumberText realText(double value) {
  NumberText t;
  // Uses the general format with 15 significant digits. For example, 0.1 gives "0.1" and 1e20
  // gives "1e+20".
  auto end = std::to_chars(t.buffer, t.buffer + sizeof t.buffer, value, std::chars_format::general, 15).ptr;
  t.length = static_cast<std::size_t>(end - t.buffer);
  return t;
}

std::string bloodText(int64_t code) {
  std::string text;
  // A code that does not fit int16 is passed as 0 rather than truncated.
  BloodTypeText(code == static_cast<int16_t>(code) ? static_cast<int16_t>(code) : int16_t{0}, text);
  return text;
}

// Hands add() the list text of each of the 32 columns of a row, in table order, as
// StoredList::add describes them.
template <typename Add>
void listCells(const StoreStatement& row, Add&& add) {
  // For the eldest-child and sex columns, code 1 gives the first mark and any other value gives
  // the other mark. Other columns are formatted by their stored type: null as empty, integers and
  // reals as numbers, anything else as its text.
  for (int column = 0; column < static_cast<int>(kStoreColumnCount); ++column) {
    switch (column) {
      case kBloodColumn: add(bloodText(row.integer(column))); break;
      case kEldestColumn: add(row.integer(column) == 1 ? texts::kEldestMark : texts::kNotEldestMark); break;
      case kSexColumn: add(row.integer(column) == 1 ? texts::kMaleMark : texts::kFemaleMark); break;
      default:
        switch (row.type(column)) {
          case StoreStatement::Type::Null: add({}); break;
          case StoreStatement::Type::Integer: add(integerText(row.integer(column)).view()); break;
          case StoreStatement::Type::Real: add(realText(row.real(column)).view()); break;
          default: add(row.text(column));
        }
    }
  }
}

}  // namespace

// The last column is left out. Each text's length is mixed in as sizeof(size_t) bytes, lowest byte
// first. That is why "ab","c" and "a","bc" hash differently.
uint64_t shownTextsFingerprint(const ListedRecord& texts) {
  // FNV-1a over each text and its length, so that no two splits of the same bytes agree.
  uint64_t hash = 14695981039346656037u;
  auto mix = [&hash](unsigned char byte) { hash = (hash ^ byte) * 1099511628211u; };
  for (std::size_t column = 0; column + 1 < kStoreColumnCount; ++column) {
    for (unsigned char byte : texts[column]) mix(byte);
    for (std::size_t length = texts[column].size(), i = 0; i < sizeof length; ++i, length >>= 8)
      mix(static_cast<unsigned char>(length));
  }
  return hash;
}

std::size_t StoredList::recordEnd(std::size_t record) const {
  return record + 1 < recordStarts_.size() ? recordStarts_[record + 1] : texts_.size();
}

// A cell begins where the previous cell ends, at 0 for the first. The last column ends at the
// record's end. The short test on the record length must match addRecord's test on ends.back(),
// which is the same number. Example: if records 2 and 5 are long, record 5 is found at index 1 and
// its ends are longEnds_[31..61].
std::string_view StoredList::cell(std::size_t record, std::size_t column) const {
  const std::size_t start = recordStarts_[record];
  const std::size_t length = recordEnd(record) - start;
  std::size_t begin = 0;
  std::size_t end = length;
  auto takeEnds = [&](const auto* ends) {
    if (column > 0) begin = ends[column - 1];
    if (column < kInnerEnds) end = ends[column];
  };
  if (length <= kShortRecord) {
    takeEnds(&shortEnds_[record * kInnerEnds]);
  } else {
    auto found = std::lower_bound(longRecords_.begin(), longRecords_.end(), record);
    takeEnds(&longEnds_[static_cast<std::size_t>(found - longRecords_.begin()) * kInnerEnds]);
  }
  return std::string_view(texts_).substr(start + begin, end - begin);
}

// The views point into texts_, so a later add that grows texts_ leaves them dangling.
ListedRecord StoredList::operator[](std::size_t record) const {
  ListedRecord texts;
  for (std::size_t column = 0; column < kStoreColumnCount; ++column) texts[column] = cell(record, column);
  return texts;
}

void StoredList::reserve(std::size_t records) {
  constexpr std::size_t kTypicalRecordBytes = 192;  // three padded Japanese texts and short codes
  texts_.reserve(records * kTypicalRecordBytes);
  recordStarts_.reserve(records);
  shortEnds_.reserve(records * kInnerEnds);
  identities_.reserve(records);
}

template <typename Cells>
StoredList::CellEnds StoredList::appendTexts(Cells&& cells) {
  recordStarts_.push_back(static_cast<uint32_t>(texts_.size()));
  const std::size_t start = texts_.size();
  CellEnds ends;
  std::size_t column = 0;
  // Each end is counted from the record's start, so short records fit their ends in bytes.
  cells([&](std::string_view text) {
    texts_.append(text);
    ends[column++] = static_cast<uint32_t>(texts_.size() - start);
  });
  return ends;
}

void StoredList::addRecord(const CellEnds& ends, const RecordIdentity& identity) {
  // shortEnds_ gets kInnerEnds entries for every record, zeros for a long one, so record times
  // kInnerEnds indexes it for any record.
  const bool isShort = ends.back() <= kShortRecord;
  for (std::size_t i = 0; i < kInnerEnds; ++i) shortEnds_.push_back(isShort ? static_cast<uint8_t>(ends[i]) : 0);
  if (!isShort) {
    // appendTexts has already pushed this record's start, so its index is size minus one. Records
    // are added in order, which keeps longRecords_ ascending for lower_bound.
    longRecords_.push_back(static_cast<uint32_t>(recordStarts_.size() - 1));
    longEnds_.insert(longEnds_.end(), ends.begin(), ends.begin() + kInnerEnds);
  }
  identities_.push_back(identity);
}

void StoredList::add(const StoreStatement& row) {
  const CellEnds ends = appendTexts([&row](auto&& addCell) { listCells(row, addCell); });
  ListedRecord texts;
  // The views are taken only after all cells have been appended, because appending can reallocate
  // texts_. The fingerprint hashes exactly the texts the list shows.
  const std::string_view record = std::string_view(texts_).substr(recordStarts_.back());
  for (std::size_t i = 0, begin = 0; i < kStoreColumnCount; begin = ends[i++])
    texts[i] = record.substr(begin, ends[i] - begin);
  addRecord(ends, {row.integer(kSeqColumn), shownTextsFingerprint(texts)});
}

void StoredList::add(const ListedRecord& texts, const RecordIdentity& identity) {
  const CellEnds ends = appendTexts([&texts](auto&& addCell) {
    for (std::string_view text : texts) addCell(text);
  });
  addRecord(ends, identity);
}

// Ends are recorded first and the views are built afterwards, because appending may reallocate
// buffer_. Views taken during the loop could be left pointing at freed memory.
void ListedRow::read(const StoreStatement& row) {
  std::array<std::size_t, kStoreColumnCount> ends;
  std::size_t column = 0;
  buffer_.clear();
  seq_ = row.integer(kSeqColumn);
  listCells(row, [&](std::string_view text) {
    buffer_.append(text);
    ends[column++] = buffer_.size();
  });
  for (std::size_t i = 0, begin = 0; i < kStoreColumnCount; begin = ends[i++])
    texts_[i] = std::string_view(buffer_).substr(begin, ends[i] - begin);
}

}  // namespace tavi

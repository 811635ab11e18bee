#pragma once
// The store's records as a CSV file and back: the initial and the 13 list columns of
// a person (姓 to 性別) as the stored-records window shows them, under a header line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/store_tables.h"

namespace tavi {

class DBase;
class YearDataFolder;

enum class CsvEncoding {
  Utf8WithBom,  // what spreadsheet programs take for UTF-8
  ShiftJis,     // CP932
};

inline constexpr std::size_t kCsvColumnCount = 1 + kPersonColumns;

// The header line's fields: 頭文字, then the list headings 姓 to 性別.
const std::array<std::string_view, kCsvColumnCount>& csvHeadings();

// Writes the records of one initial, or of every table the store has (in the order
// of the initials) for nullopt: names and birthplaces without their padding blanks,
// numbers, marks and codes as the list shows them, CRLF after each line. The whole
// text is made before anything is written: a text CP932 lacks throws StoreError
// NotShiftJis, as a store failure throws its StoreError, with nothing written.
void exportCsv(DBase& store, std::optional<std::string_view> initial, CsvEncoding encoding, std::ostream& out);

// exportCsv into the file at `path`, written whole or not at all (the old file kept).
void exportCsvFile(DBase& store, std::optional<std::string_view> initial, CsvEncoding encoding,
                   const std::string& path);

}  // namespace tavi

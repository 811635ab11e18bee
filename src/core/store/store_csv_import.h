#pragma once
// Reading persons from a CSV file in the layout exportCsv writes, each row checked
// as 登録 of the data-creation window checks a typed person, and stored all together
// or not at all.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/dbase.h"

namespace tavi {

class YearDataFolder;

// Far more than a store's worth of persons.
inline constexpr std::size_t kMaxCsvBytes = std::size_t{32} << 20;

struct CsvRowRefusal {
  std::size_t line;  // where the row starts; 1 is the header line
  std::string message;
};

struct CsvImportResult {
  std::size_t stored = 0;
  std::vector<CsvRowRefusal> refused;
};

// The rows of a CSV file, checked: each taken as 登録 takes the typed boxes (the year
// in the Western calendar, the marks as the list shows them), its initial checked as
// the window checks it, its chart looked up in the year data. Rows that pass are
// added to `rows`; the others are refused with their line. The encoding is told from
// the bytes: a UTF-8 byte order mark or valid UTF-8 is UTF-8, anything else CP932.
// Throws StoreError CsvRefused for bytes beyond kMaxCsvBytes or in neither encoding.
std::vector<CsvRowRefusal> readCsvRows(const YearDataFolder& folder, std::string_view bytes,
                                       std::vector<TableRow>& rows);

// readCsvRows, then, only when no row was refused, appends every row in one
// transaction. Throws StoreError as readCsvRows and the append do.
CsvImportResult importCsv(DBase& store, const YearDataFolder& folder, std::string_view bytes);

// importCsv of the file at `path`, read only when it is a regular file of at most
// kMaxCsvBytes; throws StoreError CsvRefused otherwise.
CsvImportResult importCsvFile(DBase& store, const YearDataFolder& folder, const std::string& path);

}  // namespace tavi

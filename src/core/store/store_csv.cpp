/*
 * Builds the CSV text of a store's listed records in memory and writes it in one go. The text has
 * a header line, then one line per record: its initial, then the person columns taken from the
 * listing's texts. When no initial is given, each table in kStoreTableNames is listed in that
 * order. The whole text is then either converted to CP932 or prefixed with a UTF-8 byte order
 * mark. exportCsvFile collects that text in a string stream and hands it to writeFileAtomically.
 */
#include "core/store/store_csv.h"

#include <ostream>
#include <sstream>

#include "core/platform/cp932.h"
#include "core/platform/fixed_text.h"
#include "core/store/csv_text.h"
#include "core/store/dbase.h"
#include "core/store/file_replacement.h"
#include "core/store/store_error.h"
#include "resources/texts/store_list_texts.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// List columns (from 0) whose texts are blank-padded in the store.
constexpr std::size_t kSurnameColumn = 0, kGivenNameColumn = 1, kBirthplaceColumn = 9;

bool isPadded(std::size_t column) {
  return column == kSurnameColumn || column == kGivenNameColumn || column == kBirthplaceColumn;
}

// Only the first kPersonColumns of the record's kStoreColumnCount texts are written; the remaining
// columns of the listing never reach the CSV.
void appendLine(std::string& csv, std::string_view initial, const ListedRecord& record) {
  appendCsvField(csv, initial);
  for (std::size_t column = 0; column < kPersonColumns; ++column) {
    csv += ',';
    appendCsvField(csv, isPadded(column) ? trimTrailingBlanks(record[column]) : record[column]);
  }
  csv += "\r\n";
}

// Headings go through appendCsvField like data fields, so a line of exported headings is the same
// text that the importer compares them with.
std::string headerLine() {
  std::string line;
  for (std::string_view heading : csvHeadings()) {
    if (!line.empty()) line += ',';
    appendCsvField(line, heading);
  }
  return line + "\r\n";
}

// The CSV in CP932, converted line by line so that a refusal can name the text.
std::string shiftJis(std::string_view utf8) {
  std::string converted;
  converted.reserve(utf8.size());
  // Every line built here ends in CRLF, so the last line ends exactly at the text's end, and
  // cutting two bytes from a refused line drops just its line break from the message.
  for (std::size_t begin = 0; begin < utf8.size();) {
    std::size_t end = utf8.find("\r\n", begin);
    end = end == std::string_view::npos ? utf8.size() : end + 2;
    std::string_view line = utf8.substr(begin, end - begin);
    auto cp932 = toCp932(line);
    if (!cp932)
      throw StoreError(StoreError::Kind::NotShiftJis, messages::csvNotShiftJis(line.substr(0, line.size() - 2)));
    converted += *cp932;
    begin = end;
  }
  return converted;
}

}  // namespace

const std::array<std::string_view, kCsvColumnCount>& csvHeadings() {
  // The array is built once, on the first call, and later calls return the same array of views.
  static const auto headings = [] {
    std::array<std::string_view, kCsvColumnCount> all;
    all[0] = messages::kCsvInitialHeading;
    for (std::size_t i = 0; i < kPersonColumns; ++i) all[i + 1] = texts::kListColumnHeadings[i];
    return all;
  }();
  return headings;
}

void exportCsv(DBase& store, std::optional<std::string_view> initial, CsvEncoding encoding, std::ostream& out) {
  std::string csv = headerLine();
  auto exportTable = [&](std::string_view name) {
    store.listRecords(name, [&](const ListedRecord& record) { appendLine(csv, name, record); });
  };
  if (initial) {
    exportTable(*initial);
  } else {
    // In the listing of every table, a table the store lacks is skipped; any other failure aborts
    // the export. A single requested initial gets no such catch, so its missing table throws
    // TableMissing.
    for (std::string_view name : kStoreTableNames) {
      try {
        exportTable(name);
      } catch (const StoreError& e) {
        if (e.kind() != StoreError::Kind::TableMissing) throw;
      }
    }
  }
  if (encoding == CsvEncoding::ShiftJis) {
    csv = shiftJis(csv);
  } else {
    csv.insert(0, kUtf8Bom);
  }
  // Written only after conversion has succeeded, so a refused text leaves the stream untouched.
  out.write(csv.data(), static_cast<std::streamsize>(csv.size()));
}

void exportCsvFile(DBase& store, std::optional<std::string_view> initial, CsvEncoding encoding,
                   const std::string& path) {
  std::ostringstream csv;
  exportCsv(store, initial, encoding, csv);
  writeFileAtomically(path, csv.str());
}

}  // namespace tavi

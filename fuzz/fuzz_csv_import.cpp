// CSV import on any bytes: the encoding, the parser and the checks of every row, with
// the year data of 1998 and 2000; an input whose rows all pass is also imported into a
// throw-away store and exported again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "core/chart/year_data_folder.h"
#include "core/platform/data_folders.h"
#include "core/settings/program_settings.h"
#include "core/store/dbase.h"
#include "core/store/store_creation.h"
#include "core/store/store_csv.h"
#include "core/store/store_csv_import.h"
#include "fuzz_support.h"
#include "year_data_fixture.h"

namespace {

const tavi::YearDataFolder& yearData() {
  static const tavi::YearDataFolder folder = [] {
    const auto& program = tavi::fuzz::programFolder();
    for (int year : {1998, 2000}) tavi::test::writeYearFile(program / "Data", year, tavi::test::wholeYear(year));
    tavi::fuzz::writeFile(program / "Tavi.ini", "[General]\r\nManual=0\r\nDataFile=\\Tavi.db\r\n");
    const tavi::DataFolders folders = tavi::singleFolder(program.string());
    return tavi::yearDataFolderOf(folders, tavi::readProgramSettings(program.string()));
  }();
  return folder;
}

void importAndExport(std::string_view bytes) {
  const std::string path = (tavi::fuzz::programFolder() / "Tavi.db").string();
  std::remove(path.c_str());
  tavi::createEmptyStore(path);
  tavi::DBase store;
  store.openFile(path);
  tavi::CsvImportResult result = tavi::importCsv(store, yearData(), bytes);
  if (!result.refused.empty()) __builtin_trap();  // the same rows passed a moment ago
  std::ostringstream out;
  tavi::exportCsv(store, std::nullopt, tavi::CsvEncoding::Utf8WithBom, out);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  yearData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<tavi::TableRow> rows;
  try {
    auto refused = tavi::readCsvRows(yearData(), bytes, rows);
    for (const auto& row : refused)
      if (row.line == 0 || row.message.empty()) __builtin_trap();
    if (refused.empty() && !rows.empty()) importAndExport(bytes);
  } catch (const tavi::StoreError&) {
    // Too large, in no known encoding, or a text another program's CSV could hold that
    // Shift-JIS lacks: refused as a whole.
  }
  return 0;
}

// The report model of the reading `tavi-cli report` makes from the fuzz input, against a
// program folder holding the year data of 1962 and 2000 and a damaged file for 1963.
// Every text of the report and its file name must be UTF-8, and the file name one name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "cli/json_input.h"
#include "cli/reading_command.h"
#include "core/chart/year_data_folder.h"
#include "core/platform/data_folders.h"
#include "core/platform/utf8.h"
#include "core/report/report_model.h"
#include "fuzz_support.h"

namespace {

using namespace tavi::report;

// Traps on a failed property, so the fuzzer records the input as a crash.
void check(bool holds) {
  if (!holds) __builtin_trap();
}

// Built once. LLVMFuzzerInitialize calls it so the program folder with its year data exists before
// the first input.
const tavi::DataFolders& folders() {
  static const tavi::DataFolders folders = tavi::singleFolder(tavi::fuzz::programFolderWithYearData().string());
  return folders;
}

void checkText(const std::string& text) { check(tavi::isValidUtf8(text)); }

// Walks every text the report holds, checks it is UTF-8, and checks each table row has one cell
// per column heading.
void checkReport(const Report& report) {
  checkText(report.title);
  checkText(report.pairNames);
  checkText(report.footer);
  checkText(report.documentTitle);
  check(report.sections.size() == 5);
  for (const Section& section : report.sections) {
    checkText(section.heading);
    for (const Block& block : section.blocks) {
      if (const auto* table = std::get_if<Table>(&block)) {
        for (const auto& heading : table->columnHeadings) checkText(heading);
        for (const auto& row : table->rows) {
          check(row.size() == table->columnHeadings.size());
          for (const auto& cell : row) checkText(cell);
        }
      } else if (const auto* faces = std::get_if<FacePair>(&block)) {
        // Both faces of a pair must name a picture.
        for (const Face* face : {&faces->left, &faces->right}) {
          check(!face->pictureKey.empty());
          checkText(face->caption);
          checkText(face->likingText);
        }
      } else if (const auto* heading = std::get_if<Subheading>(&block)) {
        checkText(heading->text);
      } else {
        checkText(std::get<Paragraph>(block).text);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::optional<tavi::cli::Json> input = tavi::cli::parseInput(std::string(reinterpret_cast<const char*>(data), size));
  // An input that does not parse is skipped, not a failure.
  if (!input) return 0;
  auto reading = tavi::cli::readingOf(*input, tavi::currentYearDataFolder(folders()));
  // Only a Reading is checked; any other outcome of readingOf ends the run quietly.
  const auto* value = std::get_if<tavi::Reading>(&reading);
  if (!value) return 0;
  // A fixed date, so the report and its file name depend on the input alone.
  const CalendarDate date{2026, 12, 13};
  checkReport(buildReport(*value, date));
  const std::string name = reportFileName(*value, date);
  checkText(name);
  // The four-character string holds the NUL too, so a name with '/', '\\', ':' or NUL fails here,
  // since it would not be one file name.
  check(name.ends_with(".pdf") && name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos);
  return 0;
}

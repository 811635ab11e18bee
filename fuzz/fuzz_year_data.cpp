// A year data file from the fuzz input, read as the program reads it: record by
// record, and by looking up a day; each record becomes a person's chart (the sign
// corrected for the birth time) and the row the store would write. A record read
// must hold a sign of 1 to 12, and written back by the generator's writer it must
// read back the same.
//
// Input: five bytes choose the birth (year 1800 + b % 300, month, day, hour,
// minute, each reduced into its range), the rest is the file "D<year>.BA".
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/chart/chart_record.h"
#include "core/chart/year_data_error.h"
#include "core/chart/year_data_folder.h"
#include "core/chart/year_data_reader.h"
#include "core/platform/data_folders.h"
#include "core/platform/decimal_text.h"
#include "core/settings/program_settings.h"
#include "core/store/stored_chart_row.h"
#include "fuzz_support.h"
#include "tools/yeardata/calendar/record_writer.h"

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

bool isSign(const std::string& text) {
  auto sign = tavi::parseInt16(text);
  return sign && *sign >= 1 && *sign <= 12 && std::to_string(*sign) == text;
}

void useChart(const tavi::DayRecord& record, const tavi::PersonEntry& person) {
  check(isSign(record.seiNumber));
  tavi::ChartRecord chart = tavi::chartFor(record, person);
  check(isSign(chart.seiNumber));
  (void)tavi::chartRow(person, chart);
}

void checkWrittenBack(const tavi::DayRecord& record) {
  std::string bytes;
  try {
    bytes = tavi::yeardata::yearFileBytes({record});
  } catch (const std::invalid_argument&) {
    return;  // a text the file format cannot carry (a quote, a line end)
  }
  const auto path = tavi::fuzz::programFolder() / "written.BA";
  tavi::fuzz::writeFile(path, bytes);
  tavi::YearDataFile file(path.string());
  tavi::DayRecord again;
  check(file.readDayRecord(again) == 0 && again == record && file.readDayRecord(again) == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tavi;
  fuzz::InputBytes in(data, size);
  PersonEntry person;
  person.birthYear = static_cast<int16_t>(kFirstDataYear + in.take() % 300);
  person.birthMonth = static_cast<int16_t>(in.take() % 12 + 1);
  person.birthDay = static_cast<int16_t>(in.take() % 31 + 1);
  person.birthHour = static_cast<int16_t>(in.take() % 24);
  person.birthMinute = static_cast<int16_t>(in.take() % 60);

  const YearDataFolder folder = yearDataFolderOf(singleFolder(fuzz::programFolder().string()), ProgramSettings{});
  const std::string path = yearDataPath(folder, person.birthYear);
  fuzz::writeFile(path, in.rest());

  try {
    YearDataFile file(path);
    DayRecord record;
    while (file.readDayRecord(record) == 0) {
      useChart(record, person);
      checkWrittenBack(record);
    }
  } catch (const YearDataError&) {
  }
  try {
    DayRecord record = findDayRecord(folder, person.birthYear, person.birthMonth, person.birthDay);
    check(record.month == person.birthMonth && record.day == person.birthDay);
    useChart(record, person);
  } catch (const YearDataError&) {
  }
  return 0;
}

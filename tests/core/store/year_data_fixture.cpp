/*
 * Builds one DayRecord for each (month, day) pair, all carrying the same fixed chart values, and
 * hands them to test::writeYearFile for the Data subfolder of the given program folder.
 */
#include "year_data_fixture.h"

#include "core/chart/day_record.h"
#include "tests/support/year_data_fixture.h"

namespace tavi::testing {

void writeYearDataFile(const std::string& programFolder, int year, const std::vector<std::pair<int, int>>& days) {
  std::vector<DayRecord> records;
  for (auto [month, day] : days) {
    DayRecord r;
    r.year = static_cast<int16_t>(year);
    r.month = static_cast<int16_t>(month);
    r.day = static_cast<int16_t>(day);
    r.a1a = "1A";
    r.a1b = "1B";
    r.a1h = "1H";
    r.a90a = "9A";
    r.seiNumber = "3";
    r.seiChangeDay = 20;
    r.seiChangeHour = 15;
    r.seiChangeMinute = 30;
    r.touyouCode = "D";
    r.syuCode = "Z5";
    r.branchDay = "8";
    r.branchHour = 4;
    r.branchMinute = 5;
    r.seikuu1 = "子";
    r.seyouCode = "牡羊";
    r.yoA = "甲";
    r.yoC = "C";
    records.push_back(r);
  }
  // Records go out in the order the pairs were given, because this function neither sorts the
  // pairs nor drops duplicates.
  test::writeYearFile(programFolder + "/Data", year, records);
}

}  // namespace tavi::testing

/*
 * Builds made-up year data for the tests without the calendar tools. sampleDayRecord derives each
 * item from simple arithmetic on the date. wholeYear and sameChartDays gather such records, by the
 * Gregorian month lengths or with fixed chart values. formatDayRecord and writeYearFile turn
 * records into file bytes through the same yearFileBytes the year data tool uses, so the program
 * reads what the tool would write.
 */
#include "year_data_fixture.h"

#include <fstream>

#include "tools/yeardata/calendar/civil_date.h"
#include "tools/yeardata/calendar/record_writer.h"

namespace tavi::test {

DayRecord sampleDayRecord(int year, int month, int day) {
  static const char* kStems = "BCDEFGHIJK";
  static const char* kRows = "XYZ";
  DayRecord r;
  r.year = static_cast<int16_t>(year);
  r.month = static_cast<int16_t>(month);
  r.day = static_cast<int16_t>(day);
  r.a1a = "a1a";
  r.a1b = "a1b";
  r.a1h = "a1h";
  r.a1d = "a1d";
  r.a90a = "a90a";
  for (int h = 0; h < 24; ++h)
    for (int k = 0; k < 4; ++k) r.hourText[h][k] = "h" + std::to_string(h + 1) + "k" + std::to_string(k + 1);
  // The sign is the month's number until the 20th and the next month's after it, wrapping: month
  // 12, day 25 gives 12 % 12 + 1 = 1.
  r.seiNumber = std::to_string(day <= 20 ? month : month % 12 + 1);
  r.seiChangeDay = 20;
  r.seiChangeHour = 15;
  r.seiChangeMinute = 30;
  // The value is not the day of the year, but consecutive days of a month differ by one. For
  // January 8 it is 39, giving stem kStems[9] = "K" and mansion row kRows[(39 / 9) % 3] = "Y" with
  // digit 39 % 9 + 1 = 4, so "Y4".
  int ordinal = month * 31 + day;
  r.touyouCode = std::string(1, kStems[ordinal % 10]);
  r.syuCode = std::string(1, kRows[(ordinal / 9) % 3]) + std::to_string(ordinal % 9 + 1);
  // Gives 1 to 28; day 28 gives 1.
  r.branchDay = std::to_string(day % 28 + 1);
  r.branchHour = static_cast<int16_t>(day % 24);
  r.branchMinute = static_cast<int16_t>(day % 60);
  r.real9 = 0.5f;
  r.seikuu1 = "戌";
  r.seikuu2 = "亥";
  r.seyouCode = "山羊座";
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.realGrid[i][j] = static_cast<float>(i * 4 + j) / 4;
  r.yoA = "yoA";
  r.yoB = "yoB";
  r.yoC = "yoC";
  for (int i = 0; i < 8; ++i) r.int18[i] = static_cast<int16_t>(i);
  return r;
}

// A year file that holds this one record.
std::string formatDayRecord(const DayRecord& record) { return yeardata::yearFileBytes({record}); }

std::vector<DayRecord> wholeYear(int year) {
  std::vector<DayRecord> records;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= yeardata::daysInMonth(year, m); ++d) records.push_back(sampleDayRecord(year, m, d));
  return records;
}

std::vector<DayRecord> sameChartDays(int year, const std::vector<std::pair<int, int>>& days) {
  std::vector<DayRecord> records;
  for (auto [month, day] : days) {
    // The record starts default-built, so items not set below, such as a1d, seikuu2, yoB, hourText
    // and realGrid, keep their defaults.
    DayRecord& r = records.emplace_back();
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
  }
  return records;
}

void writeYearFile(const std::filesystem::path& folder, int year, const std::vector<DayRecord>& records) {
  // Creates the folder first, so the file can be opened in a folder that does not exist yet.
  std::filesystem::create_directories(folder);
  // Binary mode writes the bytes without newline translation. The temporary stream is flushed and
  // closed at the end of the statement.
  std::ofstream(folder / ("D" + std::to_string(year) + ".BA"), std::ios::binary) << yeardata::yearFileBytes(records);
}

}  // namespace tavi::test

#pragma once
// Year data files for tests, written in the file format the program reads.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/chart/day_record.h"

namespace tavi::test {

// A plausible record for a date: sign by month with a change on the 20th at
// 15:30, stems and mansions cycling by day, every other item filled.
DayRecord sampleDayRecord(int year, int month, int day);

// The record as the bytes of a year data file: texts quoted, one line, CP932.
std::string formatDayRecord(const DayRecord& record);

// Every day of the year, as sampleDayRecord gives them.
std::vector<DayRecord> wholeYear(int year);

// One record per (month, day), all with the same chart values: a1a "1A", a1b "1B", a1h "1H",
// a1d empty, a90a "9A", sign "3" changing on the 20th at 15:30, touyouCode "D", syuCode "Z5",
// branch "8" 4:05, seikuu "子" and empty, seyouCode "牡羊", yo "甲", empty, "C".
std::vector<DayRecord> sameChartDays(int year, const std::vector<std::pair<int, int>>& days);

// Writes records into folder/D<year>.BA.
void writeYearFile(const std::filesystem::path& folder, int year, const std::vector<DayRecord>& records);

}  // namespace tavi::test

#pragma once
// Year data files for tests, written in the file format the program reads.
#include <filesystem>
#include <string>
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

// Writes records into folder/D<year>.BA.
void writeYearFile(const std::filesystem::path& folder, int year, const std::vector<DayRecord>& records);

// A fresh program folder in the temporary directory with "Data/" and, when
// wanted, a "Tavi.ini"; removed when the object goes away.
class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path data() const { return path_ / "Data"; }
  std::string str() const { return path_.string(); }
  void writeSettings(const std::string& cp932Text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace tavi::test

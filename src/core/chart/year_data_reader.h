#pragma once
// The year data files "D1800.BA" to "D2099.BA": one 160-item record per day.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/chart/day_record.h"
#include "core/chart/year_data_folder.h"
#include "core/chart/year_data_items.h"
#include "core/entry/data_years.h"

namespace tavi {

// "D" + four-digit year + ".BA"; throws YearDataError (UncoveredYear) outside 1800..2099.
std::string yearFileName(int year);

// The full path of a year's file (the file name is formed first, so an uncovered
// year fails before the folder is asked for or any file is touched).
std::string yearDataPath(const YearDataFolder& folder, int year);

// An open year data file, read record by record from its start.
class YearDataFile {
 public:
  // Reads the whole file; throws YearDataError (Unreadable) when it cannot.
  explicit YearDataFile(std::string path);

  // Reads the next record into record and returns the end flag: 0 after a record
  // was read, 1 when the file was already at its end (record left unchanged).
  // Throws YearDataError (Damaged) for an item that does not parse, a sign item
  // that is not one of "1" to "12", or a record cut short.
  int readDayRecord(DayRecord& record);

  // Like readDayRecord, but converts the record only when its month and day match;
  // the numbers and the sign of every record are still checked. Returns the end flag.
  int skipToDay(int16_t month, int16_t day, DayRecord& record);

  const std::string& path() const { return path_; }
  int recordsRead() const { return recordsRead_; }

 private:
  using Items = std::array<std::string_view, kDayRecordItemCount>;
  bool nextItems(Items& items);

  std::string path_;
  std::string bytes_;
  YearDataItems items_;
  int recordsRead_ = 0;
};

// The first record of the year's file whose month and day match, counted from
// the start of the file. Throws YearDataError for an uncovered year, a missing
// folder or file, an empty file, a day the file does not hold, or a damaged item.
DayRecord findDayRecord(const YearDataFolder& folder, int16_t year, int16_t month, int16_t day);

}  // namespace tavi

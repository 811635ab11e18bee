#pragma once
// Writes day records as the text of a year data file: one record per line, its 160
// items in reading order separated by commas, texts in double quotes, integers and
// reals as plain decimal numbers, lines ended by CR LF, the whole in CP932.
#include <string>
#include <vector>

#include "core/chart/day_record.h"

namespace tavi::yeardata {

// One record's line in UTF-8 (without the line end). Throws std::invalid_argument for
// a text holding a double quote or a line end, which the file format cannot carry.
std::string recordLine(const DayRecord& record);

// The bytes of a year data file; throws std::invalid_argument for a text CP932 lacks.
std::string yearFileBytes(const std::vector<DayRecord>& records);

}  // namespace tavi::yeardata

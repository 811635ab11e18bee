#pragma once
// What the windows let through and the tool's input does not have to pass by
// itself: the length a person's text field takes and the chart codes of their tables.
#include <optional>
#include <string>

#include "core/chart/day_record.h"
#include "core/entry/entry_check.h"

namespace tavi::cli {

struct InputRefusal {
  std::string field;  // as the tool names it: "surname", "chart.syuCode", ...
  std::string message;
};

// Surname, given name and birthplace as far as typing gets them into their fields:
// at most the field's characters, and every character but blanks typed while the
// field held fewer CP932 bytes than its limit. Trailing blanks pad the stored text
// anyway and are not counted.
std::optional<InputRefusal> checkTextLengths(const EntryTexts& texts);

// The codes of a chart given in place of the year data: a sign "1".."12", a letter
// "A".."K" and one of "X1".."Z9", exactly.
std::optional<InputRefusal> checkChartCodes(const ChartRecord& chart);

}  // namespace tavi::cli

#pragma once
// Persons in the command-line tool's JSON: read as the entry windows would take
// them, written with the PersonEntry fields by name.
#include <optional>
#include <string>

#include "cli/json.h"

#include "core/chart/day_record.h"
#include "core/entry/entry_check.h"
#include "core/entry/pair_side.h"
#include "core/entry/person_entry.h"

namespace tavi::cli {

struct PersonInput {
  EntryTexts texts;
  EntryOptions options;
  std::optional<ChartRecord> chart;  // codes given in place of the year data (see checkChartCodes)
};

// A JSON value as the text typed into a field: strings as they are, numbers as
// their decimal text, a missing value as an empty text.
std::string typedText(const Json& object, const char* key);

// The person's side chooses the window defaults for options the input leaves out.
PersonInput readPersonInput(const Json& object, PairSide person);

Json personEntryJson(const PersonEntry& entry);

}  // namespace tavi::cli

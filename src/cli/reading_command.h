#pragma once
// `tavi-cli reading`: one reading per JSON input object.
#include <iosfwd>
#include <variant>

#include "cli/exit_status.h"
#include "cli/json.h"
#include "core/chart/year_data_folder.h"
#include "core/pair/reading.h"
#include "core/platform/data_folders.h"

namespace tavi::cli {

struct ReadingResult {
  Json output;   // the reading, or its refusal (refusal.h)
  bool refused;  // the input was refused
};

// The reading of one input object against the year data of `yearData`, or the refusal to
// write: refused,
// naming the person and the field, when a text is longer than its entry field takes, an entry
// check fails, or a given chart holds a code outside its table.
std::variant<Reading, Json> readingOf(const Json& input, const YearDataFolder& yearData);

// The reading of one input object with every text, as JSON, or its refusal (see readingOf).
ReadingResult runReading(const Json& input, const YearDataFolder& yearData);

// Reads one object (or with jsonLines one per line) and writes one result each, against the
// settings of folders read once for them all; input
// that is no JSON or nests too deep (see parseInput) is refused.
// Returns kSuccess when every input succeeded, kRefused when any was refused.
ExitStatus runReadingCommand(std::istream& in, std::ostream& out, const DataFolders& folders, bool jsonLines);

}  // namespace tavi::cli

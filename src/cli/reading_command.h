#pragma once
// `tavi-cli reading`: one reading per JSON input object.
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "cli/json.h"
#include "core/chart/year_data_folder.h"
#include "core/platform/data_folders.h"
#include "core/state/reading_state.h"

namespace tavi::cli {

struct ReadingResult {
  Json output;   // the reading, or {"error": {...}}
  bool refused;  // the input was refused
};

// The reading of one input object against the year data of `yearData`, up to the
// liking texts (the composed texts are left to the caller), or the refusal to write: refused,
// naming the person and the field, when a text is longer than its entry field takes, an entry
// check fails, or a given chart holds a code outside its table.
std::variant<ReadingState, Json> readingOf(const Json& input, const YearDataFolder& yearData);

// The refusal of a whole input, {"error": {"message": message}}.
Json refusalOfText(std::string_view message);

// One output object: indented, or on one line; bytes that are not UTF-8 as U+FFFD.
void writeOutput(std::ostream& out, const Json& output, bool oneLine);

// The reading of one input object with every text, as JSON, or its refusal (see readingOf).
ReadingResult runReading(const Json& input, const YearDataFolder& yearData);

// Reads one object (or with jsonLines one per line) and writes one result each, against the
// settings of folders read once for them all; input
// that is no JSON or nests too deep (see parseInput) is refused.
// Returns 0 when every input succeeded, 2 when any was refused.
int runReadingCommand(std::istream& in, std::ostream& out, const DataFolders& folders, bool jsonLines);

}  // namespace tavi::cli

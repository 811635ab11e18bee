#pragma once
// `tavi-cli reading`: one reading per JSON input object.
#include <iosfwd>
#include <string>

#include "cli/json.h"
#include "core/platform/data_folders.h"

namespace tavi::cli {

struct ReadingResult {
  Json output;   // the reading, or {"error": {...}}
  bool refused;  // the input was refused
};

// Runs the reading of one input object against the settings and year data of folders.
// Refused, naming the person and the field, when a text is longer than its entry field
// takes, an entry check fails, or a given chart holds a code outside its table.
ReadingResult runReading(const Json& input, const DataFolders& folders);

// Reads one object (or with jsonLines one per line) and writes one result each; input
// that is no JSON or nests too deep (see parseInput) is refused.
// Returns 0 when every input succeeded, 2 when any was refused.
int runReadingCommand(std::istream& in, std::ostream& out, const DataFolders& folders, bool jsonLines);

}  // namespace tavi::cli

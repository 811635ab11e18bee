#pragma once
// `tavi-cli reading`: one reading per JSON input object.
#include <iosfwd>
#include <string>

#include "cli/json.h"

namespace tavi::cli {

struct ReadingResult {
  Json output;   // the reading, or {"error": {...}}
  bool refused;  // the input was refused
};

// Runs the reading of one input object against the year data of the program folder.
ReadingResult runReading(const Json& input, const std::string& programFolder);

// Reads one object (or with jsonLines one per line) and writes one result each.
// Returns 0 when every input succeeded, 2 when any was refused.
int runReadingCommand(std::istream& in, std::ostream& out, const std::string& programFolder, bool jsonLines);

}  // namespace tavi::cli

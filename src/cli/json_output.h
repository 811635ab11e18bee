#pragma once
// The JSON objects the commands write: one per result or refusal.
#include <iosfwd>

#include "cli/json.h"

namespace tavi::cli {

// One output object: indented, or on one line; bytes that are not UTF-8 as U+FFFD.
void writeOutput(std::ostream& out, const Json& output, bool oneLine);

}  // namespace tavi::cli

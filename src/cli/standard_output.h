#pragma once
// Standard output as the tool leaves it: flushed and checked, so that output that could
// not be written whole never ends with status 0, and a reader that went away (a closed
// pipe, as `| head` closes it) ends the tool quietly, as it ends any filter.
#include <iosfwd>

#include "cli/exit_status.h"

namespace tavi::cli {

// Called once at start: from then on a closed pipe makes writes fail instead of ending the
// program in the middle of its work (a store operation is never cut off by it).
void takeStandardOutput();

// Flushes out (standard output). Returns status when everything reached it. When the
// reader went away, ends the program as a closed pipe ends it. Otherwise says on err, in
// the locale's language, that the output could not be written, and returns kRefused.
ExitStatus finishStandardOutput(ExitStatus status, std::ostream& out, std::ostream& err, bool japanese);

}  // namespace tavi::cli

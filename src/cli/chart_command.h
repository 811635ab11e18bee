#pragma once
// `tavi-cli chart`: the chart record of one day, the sign corrected for a birth time.
#include <iosfwd>

#include "cli/arguments.h"
#include "cli/exit_status.h"

namespace tavi::cli {

// Returns kSuccess, kUsageError with the command's usage on err, or kRefused when the entry
// checks or the year data refuse the day (the reason as JSON on out).
ExitStatus runChartCommand(Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace tavi::cli

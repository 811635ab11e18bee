#pragma once
// `tavi-cli chart`: the chart record of one day, the sign corrected for a birth time.
#include <iosfwd>

#include "cli/arguments.h"

namespace tavi::cli {

// Returns 0 on success, 1 on a usage error, 2 when the entry checks or the year data
// refuse the day (the reason as JSON on out).
int runChartCommand(Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace tavi::cli

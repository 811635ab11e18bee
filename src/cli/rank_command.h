#pragma once
// `tavi-cli rank INITIAL NUM`: the compatibility ranking of one stored person against every
// stored person of the other sex, as tab-separated lines under a heading or JSON lines.
#include "cli/arguments.h"
#include "cli/command_table.h"
#include "cli/exit_status.h"

namespace tavi::cli {

ExitStatus runRankCommand(Arguments& args, const CommandStreams& io);

}  // namespace tavi::cli

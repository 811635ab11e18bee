#pragma once
// The usage of tavi-cli as the command table gives it: the lines of its help and what a
// usage error prints.
#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/exit_status.h"

namespace tavi::cli {

// "  tavi-cli reading [--jsonl] ...\n": a line for each command, a command with subcommands
// on the lines its subcommands' places give, then the line of --help and --version. The
// help (texts::kToolHelpJa, texts::kToolHelpEn) begins with them under its heading.
std::string toolUsageLines();

// Writes "usage:" and the usage lines on err and returns kUsageError.
ExitStatus toolUsageError(std::ostream& err);

// "usage: tavi-cli chart --year Y ...\n": the usage of one command without subcommands;
// throws std::logic_error for a name that is no command's.
std::string commandUsage(std::string_view command);

// What `tavi-cli COMMAND --help` prints: the command's usage (for `store`, storeUsage()).
std::string usageOfCommand(std::string_view command);

// The usage a usage error of `tavi-cli store` prints: its subcommands on the lines their
// places give, and where a subcommand reads the person on standard input, a note saying so.
std::string storeUsage();

}  // namespace tavi::cli

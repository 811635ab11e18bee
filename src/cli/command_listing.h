#pragma once
// The command table as the packaging checks read it (tavi-cli-commands): a line for each
// command, and for each subcommand of one that has them, with its words, its operands by
// name and its options, "store list INITIAL --json --program-folder".
#include <iosfwd>

namespace tavi::cli {

void writeCommandListing(std::ostream& out);

}  // namespace tavi::cli

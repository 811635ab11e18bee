// tavi-cli-commands: the command table of tavi-cli, for the checks of its manual pages and
// bash completion; built beside the tool, not installed.
#include <iostream>

#include "cli/command_listing.h"

int main() {
  tavi::cli::writeCommandListing(std::cout);
  return std::cout.flush() ? 0 : 1;
}

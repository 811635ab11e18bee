/*
 * Writes one line for each command without subcommands and one line for each subcommand of a
 * command that has them, with words parted by single spaces. The words come from the command
 * table's usage texts. A command with subcommands gets no line of its own.
 */
#include "cli/command_listing.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string_view>
#include <vector>

#include "cli/command_table.h"

namespace tavi::cli {
namespace {

void writeLine(std::ostream& out, std::vector<std::string_view> words) {
  // A space goes before every word but the first, so no line ends in a blank.
  for (std::size_t i = 0; i < words.size(); ++i) out << (i ? " " : "") << words[i];
  out << "\n";
}

}  // namespace

void writeCommandListing(std::ostream& out) {
  for (const ToolCommand& command : toolCommands()) {
    if (command.subcommands.empty()) {
      std::vector<std::string_view> words{command.name};
      // Only the words before the first bracket, dash or angle bracket are operands, e.g. "rank
      // INITIAL NUM", then the options.
      std::ranges::copy(leadingOperandsIn(command.usage), std::back_inserter(words));
      std::ranges::copy(optionsIn(command.usage), std::back_inserter(words));
      writeLine(out, words);
    }
    for (const StoreSubcommand& subcommand : command.subcommands) {
      std::vector<std::string_view> words{command.name, subcommand.name};
      std::ranges::copy(operandsOf(subcommand), std::back_inserter(words));
      // The subcommand's own options come first, then those of the command's usage that every
      // subcommand shares.
      std::ranges::copy(optionsOf(command, subcommand), std::back_inserter(words));
      writeLine(out, words);
    }
  }
}

}  // namespace tavi::cli

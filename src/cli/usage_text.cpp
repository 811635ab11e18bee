/*
 * Builds tavi-cli's usage texts from the command table. A command without subcommands is one line
 * of its name and usage. The store subcommands are grouped into lines by linesOf according to each
 * subcommand's place, followed by the command's shared options. storeUsage also aligns a note in a
 * fixed column on lines whose subcommands read a person. Looking up a name that is not in the
 * table throws std::logic_error.
 */
#include "cli/usage_text.h"

#include <ostream>
#include <stdexcept>

#include "cli/command_table.h"

namespace tavi::cli {
namespace {

constexpr std::string_view kProgram = "tavi-cli";
constexpr std::string_view kInformationUsage = "--help | --version";
constexpr std::string_view kPersonNote = "(the person as JSON on standard input)";
// The notes stand in one column: three spaces after the line of `store add`.
constexpr std::size_t kNoteColumn = 59;

const ToolCommand& commandNamed(std::string_view name) {
  const ToolCommand* command = findToolCommand(name);
  // A name missing from the table throws rather than yielding an empty usage.
  if (!command) throw std::logic_error("no command " + std::string(name));
  return *command;
}

// The subcommands of a line of a usage listing: each line begins at a subcommand placed on a
// line of its own.
struct UsageLine {
  std::string synopses;
  bool readsPerson = false;
};

// place chooses which field of the subcommand decides line breaks, and the first subcommand always
// starts a line. For example, with places OwnLine, any other, OwnLine and separator "|", the
// result is two lines: "a|b" and "c".
std::vector<UsageLine> linesOf(const ToolCommand& command, UsagePlace StoreSubcommand::*place,
                               std::string_view separator) {
  std::vector<UsageLine> lines;
  for (const StoreSubcommand& subcommand : command.subcommands) {
    if (lines.empty() || subcommand.*place == UsagePlace::OwnLine)
      lines.emplace_back();
    else
      lines.back().synopses += separator;
    lines.back().synopses += synopsis(subcommand);
    // A line reads a person if any of its subcommands does.
    lines.back().readsPerson = lines.back().readsPerson || subcommand.readsPerson;
  }
  return lines;
}

std::string usageLine(std::string_view command, std::string_view usage) {
  return std::string(kProgram).append(" ").append(command).append(" ").append(usage);
}

}  // namespace

std::string toolUsageLines() {
  std::string text;
  for (const ToolCommand& command : toolCommands()) {
    if (command.subcommands.empty()) {
      text += "  " + usageLine(command.name, command.usage) + "\n";
      continue;
    }
    // Each subcommand line is followed by the command's shared usage, so every store line repeats
    // the options.
    for (const UsageLine& line : linesOf(command, &StoreSubcommand::inHelp, "|"))
      text += "  " + usageLine(command.name, line.synopses) + " " + std::string(command.usage) + "\n";
  }
  // The --help and --version line always comes last.
  return text + "  " + std::string(kProgram) + " " + std::string(kInformationUsage) + "\n";
}

ExitStatus toolUsageError(std::ostream& err) {
  err << "usage:\n" << toolUsageLines();
  return kUsageError;
}

std::string commandUsage(std::string_view command) {
  return "usage: " + usageLine(command, commandNamed(command).usage) + "\n";
}

std::string usageOfCommand(std::string_view command) {
  return commandNamed(command).subcommands.empty() ? commandUsage(command) : storeUsage();
}

std::string storeUsage() {
  const ToolCommand& store = commandNamed("store");
  std::string text;
  for (const UsageLine& line : linesOf(store, &StoreSubcommand::inStoreUsage, " | ")) {
    // Only the first line carries "usage: "; later lines are indented by seven spaces to match its
    // width.
    std::string shown = text.empty() ? "usage: " : "       ";
    shown += usageLine(store.name, line.synopses) + " " + std::string(store.usage);
    if (line.readsPerson) {
      // The note starts at column 59 when at least three spaces fit before it; otherwise it goes
      // on a new line after 59 spaces. For example, a 50-character line gets 9 spaces, while a
      // 57-character line wraps.
      if (shown.size() + 3 <= kNoteColumn)
        shown.append(kNoteColumn - shown.size(), ' ');
      else
        shown.append("\n").append(kNoteColumn, ' ');
      shown += kPersonNote;
    }
    text += shown + "\n";
  }
  return text;
}

}  // namespace tavi::cli

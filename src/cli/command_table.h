#pragma once
// The commands of tavi-cli, one row each, and the subcommands of `store`, one row each. The
// tool dispatches on them, and the usage it prints on a usage error, the usage lines of its
// help and the listing the packaging checks read (tavi-cli-commands) follow from them.
#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/exit_status.h"
#include "core/platform/data_folders.h"

namespace tavi::cli {

struct StoreArguments;

// What a command runs with besides its words.
struct CommandStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  const Environment& env;
};

// Where a subcommand stands in a listing of usage lines: at the start of a line, or on the
// line of the one before it.
enum class UsagePlace { OwnLine, AfterPrevious };

struct StoreSubcommand {
  std::string_view name;
  // As the usage shows them: the operands by name, one in brackets that may be left out
  // ("FILE [INITIAL]"), then its own options ("[--json]").
  std::string_view operands = {};
  std::string_view options = {};
  // It reads the person as JSON on standard input.
  bool readsPerson = false;
  // Its places in the usage lines of --help and in the usage a usage error of `store` prints.
  UsagePlace inHelp = UsagePlace::OwnLine;
  UsagePlace inStoreUsage = UsagePlace::OwnLine;
  // Runs once the options belong to it and the operands are as many as it takes.
  ExitStatus (*run)(const StoreArguments& args, const CommandStreams& io) = nullptr;
};

struct ToolCommand {
  std::string_view name;
  // What follows the name in its usage line; for a command with subcommands, what follows each of them.
  std::string_view usage;
  std::span<const StoreSubcommand> subcommands = {};
  // Runs with the words after the name.
  ExitStatus (*run)(Arguments& args, const CommandStreams& io) = nullptr;
};

std::span<const ToolCommand> toolCommands();
std::span<const StoreSubcommand> storeSubcommands();

// The row of that name, or null.
const ToolCommand* findToolCommand(std::string_view name);
const StoreSubcommand* findStoreSubcommand(std::string_view name);

// The options a usage text names ("--jsonl", "--pdf", ...), in its order.
std::vector<std::string_view> optionsIn(std::string_view usage);

// The operands a usage begins with, before its first option ("INITIAL NUM" of `rank`).
std::vector<std::string_view> leadingOperandsIn(std::string_view usage);
// The subcommand's own options, then those of the command's usage that every subcommand takes.
std::vector<std::string_view> optionsOf(const ToolCommand& command, const StoreSubcommand& subcommand);
// Whether the option is one of the subcommand's own.
bool takesOption(const StoreSubcommand& subcommand, std::string_view option);

// The subcommand's operands by name, without brackets: "FILE", "INITIAL".
std::vector<std::string_view> operandsOf(const StoreSubcommand& subcommand);

struct OperandCount {
  std::size_t least, most;
};
OperandCount operandCount(const StoreSubcommand& subcommand);

// The subcommand as a usage line names it: "list INITIAL [--json]".
std::string synopsis(const StoreSubcommand& subcommand);

}  // namespace tavi::cli

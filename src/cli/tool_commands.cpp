/*
 * Dispatches tavi-cli's arguments to its commands. runTool first answers --help for a named
 * command, or prints the program's own information text. Otherwise it takes the first word as a
 * command name, finds it in the table that toolCommands() builds, and passes the remaining
 * Arguments to that command's run function. Run functions take their own options from Arguments
 * and treat leftover words as a usage error. report does not run in this process: it replaces the
 * process with the separate tavi-report program.
 */
#include "cli/tool_commands.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <utility>

#include "cli/chart_command.h"
#include "cli/rank_command.h"
#include "cli/reading_command.h"
#include "cli/store_command.h"
#include "cli/usage_text.h"
#include "core/platform/program_folder.h"
#include "core/settings/command_line_info.h"
#include "resources/texts/messages.h"

namespace tavi::cli {
namespace {

ExitStatus runReading(Arguments& args, const CommandStreams& io) {
  DataFolders folders = args.takeDataFolders();
  const bool jsonLines = args.takeFlag("--jsonl");
  // Any word left after the options is a usage error, and it is caught before standard input is
  // read.
  if (!args.rest().empty()) return toolUsageError(io.err);
  return runReadingCommand(io.in, io.out, folders, jsonLines);
}

// Where tavi-report is: beside this program in a build's program folder, or in the
// installation's libexec/tavi (a helper that only this program runs).
std::string reportProgram() {
  const std::string beside = executableFolder() + "/tavi-report";
  // Only the build location is checked for execute permission. The installed path is returned
  // unchecked, so if it is missing, the failure shows up in execv.
  if (::access(beside.c_str(), X_OK) == 0) return beside;
  return executableFolder() + "/../libexec/tavi/tavi-report";
}

// `report` is the program tavi-report, which alone links Qt; it takes over this process
// with the words after "report".
ExitStatus runReportProgram(Arguments& args, const CommandStreams& io) {
  std::string program = reportProgram();
  // argv[0] is the program path, and the vector ends with the null pointer that execv requires.
  // The words stay owned by args for the duration of the call.
  std::vector<char*> argv{program.data()};
  for (const std::string& word : args.rest()) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  // execv returns only when it fails, so reaching this line means the program could not be run,
  // and errno gives the reason.
  io.err << messages::kUnexpectedFailure << " (" << program << ": " << std::strerror(errno) << ")\n";
  return kRefused;
}

ExitStatus runChart(Arguments& args, const CommandStreams& io) { return runChartCommand(args, io.out, io.err); }

ExitStatus runStore(Arguments& args, const CommandStreams& io) {
  return runStoreCommand(args.rest(), io.in, io.out, io.err, io.env);
}

}  // namespace

std::span<const ToolCommand> toolCommands() {
  // A function-local static is built once, on the first call, so the returned span stays valid for
  // the rest of the program.
  static const ToolCommand commands[] = {
      {.name = "reading", .usage = "[--jsonl] [--program-folder DIR] < input.json", .run = &runReading},
      {.name = "report", .usage = "--pdf FILE [--program-folder DIR] < input.json", .run = &runReportProgram},
      {.name = "chart",
       .usage = "--year Y --month M --day D [--hour H --minute MI] [--program-folder DIR]",
       .run = &runChart},
      {.name = "store",
       .usage = "[--store FILE|URL] [--program-folder DIR]",
       .subcommands = storeSubcommands(),
       .run = &runStore},
      {.name = "rank",
       .usage = "INITIAL NUM [--top K] [--experienced1 Y|N] [--experienced2 Y|N] [--json] [--store FILE|URL] "
                "[--program-folder DIR]",
       .run = &runRankCommand},
  };
  return commands;
}

ExitStatus runTool(std::vector<std::string> words, const CommandStreams& io) {
  // A command's --help is its own usage.
  const bool help =
      std::ranges::any_of(words, [](const std::string& word) { return word == "--help" || word == "-h"; });
  // --help or -h counts anywhere among the words, but only when the first word names a command.
  // Otherwise it falls through to the program-wide information text.
  if (help && !words.empty() && findToolCommand(words.front())) {
    io.out << usageOfCommand(words.front());
    return kSuccess;
  }
  // If informationText gives a help or version text for these words, it is printed before any
  // command is looked up.
  if (auto text = informationText(InfoProgram::Tool, words, io.env)) {
    io.out << *text;
    return kSuccess;
  }
  Arguments args(std::move(words));
  // takeWord removes the command name, so the run function sees only its own options and operands.
  const ToolCommand* command = findToolCommand(args.takeWord());
  if (!command) return toolUsageError(io.err);
  return command->run(args, io);
}

}  // namespace tavi::cli

// tavi-cli: readings, chart records and the pair store without windows, for scripts and checks.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/arguments.h"
#include "cli/chart_command.h"
#include "cli/reading_command.h"
#include "cli/standard_output.h"
#include "cli/store_command.h"
#include "core/platform/program_folder.h"
#include "core/settings/command_line_info.h"
#include "resources/texts/messages.h"

namespace {

constexpr int kUsageError = 1;
constexpr int kFailed = 2;

constexpr const char* kUsage =
    "usage:\n"
    "  tavi-cli reading [--program-folder DIR] [--jsonl]   < input.json\n"
    "  tavi-cli report --pdf FILE [--program-folder DIR]   < input.json\n"
    "  tavi-cli chart --year Y --month M --day D [--hour H --minute MI] [--program-folder DIR]\n"
    "  tavi-cli store init|list INITIAL [--json]|find TEXT [--json]|add INITIAL [--program-folder DIR]\n"
    "  tavi-cli store update INITIAL NUM [--initial NEW] [--surname SURNAME] [--program-folder DIR]\n"
    "  tavi-cli store delete INITIAL NUM [--surname SURNAME] [--program-folder DIR]\n"
    "  tavi-cli store backup FILE|restore FILE|export FILE [INITIAL] [--sjis]|import FILE [--program-folder DIR]\n"
    "  tavi-cli --help | --version\n";

int usageError() {
  std::cerr << kUsage;
  return kUsageError;
}

// `report` is the program tavi-report beside this one, which alone links Qt; it takes over
// this process with the words after "report".
int runReportProgram(const std::vector<std::string>& words) {
  std::string program = tavi::executableFolder() + "/tavi-report";
  std::vector<char*> argv{program.data()};
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  std::cerr << tavi::messages::kUnexpectedFailure << " (" << program << ": " << std::strerror(errno) << ")\n";
  return kFailed;
}

int run(std::vector<std::string> words) {
  using namespace tavi::cli;
  if (auto text = tavi::informationText(tavi::InfoProgram::Tool, words, tavi::processEnvironment())) {
    std::cout << *text;
    return 0;
  }
  Arguments args(std::move(words));
  std::string command = args.takeWord();
  if (command == "reading") {
    tavi::DataFolders folders = args.takeDataFolders();
    bool jsonLines = args.takeFlag("--jsonl");
    if (!args.rest().empty()) return usageError();
    return runReadingCommand(std::cin, std::cout, folders, jsonLines);
  }
  if (command == "report") return runReportProgram(args.rest());
  if (command == "chart") return runChartCommand(args, std::cout, std::cerr);
  if (command == "store") return runStoreCommand(args.rest(), std::cin, std::cout, std::cerr, tavi::processEnvironment());
  return usageError();
}

}  // namespace

// The commands answer what they foresee themselves; anything else still ends with a
// message and the status of a refusal, never with an escaped exception.
int main(int argc, char* argv[]) {
  // Standard input and output through buffers of their own, not character by character.
  std::ios::sync_with_stdio(false);
  tavi::cli::takeStandardOutput();
  const bool japanese = tavi::japaneseMessages(tavi::processEnvironment());
  try {
    return tavi::cli::finishStandardOutput(run(std::vector<std::string>(argv + 1, argv + argc)), std::cout, std::cerr,
                                           japanese);
  } catch (const tavi::cli::MissingSettingsFile& e) {
    std::cerr << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << tavi::messages::kUnexpectedFailure << " (" << e.what() << ")\n";
  } catch (...) {
    std::cerr << tavi::messages::kUnexpectedFailure << "\n";
  }
  return kFailed;
}

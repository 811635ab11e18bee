// tavi-cli: readings, chart records and the pair store without windows, for scripts and checks.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/arguments.h"
#include "cli/chart_command.h"
#include "cli/reading_command.h"
#include "cli/report_command.h"
#include "cli/store_command.h"
#include "core/shell/command_line_info.h"
#include "resources/texts/messages.h"

namespace {

constexpr int kUsageError = 1;
constexpr int kFailed = 2;

constexpr const char* kUsage =
    "usage:\n"
    "  tavi-cli reading [--program-folder DIR] [--jsonl]   < input.json\n"
    "  tavi-cli report --pdf FILE [--program-folder DIR]   < input.json\n"
    "  tavi-cli chart --year Y --month M --day D [--hour H --minute MI] [--program-folder DIR]\n"
    "  tavi-cli store init|list INITIAL [--json]|add INITIAL|delete INITIAL NUM [--program-folder DIR]\n"
    "  tavi-cli --help | --version\n";

int usageError() {
  std::cerr << kUsage;
  return kUsageError;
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
  if (command == "report") {
    tavi::DataFolders folders = args.takeDataFolders();
    std::optional<std::string> pdf = args.takeOption("--pdf");
    if (!pdf || pdf->empty() || !args.rest().empty()) return usageError();
    return startReportCommand(std::cin, std::cout, folders, *pdf);
  }
  if (command == "chart") return runChartCommand(args, std::cout, std::cerr);
  if (command == "store") return runStoreCommand(args.rest(), std::cin, std::cout, std::cerr);
  return usageError();
}

}  // namespace

// The commands answer what they foresee themselves; anything else still ends with a
// message and the status of a refusal, never with an escaped exception.
int main(int argc, char* argv[]) {
  try {
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << tavi::messages::kUnexpectedFailure << " (" << e.what() << ")\n";
  } catch (...) {
    std::cerr << tavi::messages::kUnexpectedFailure << "\n";
  }
  return kFailed;
}

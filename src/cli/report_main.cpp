// tavi-report: `tavi-cli report`, the one command of the tool that needs Qt, as a program of
// its own that tavi-cli runs, so that tavi-cli itself links the core alone.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/report_command.h"
#include "cli/standard_output.h"
#include "cli/usage_text.h"
#include "core/settings/command_line_info.h"
#include "resources/texts/messages.h"

int main(int argc, char* argv[]) {
  try {
    // Making the streams' buffers may already run out of memory.
    std::ios::sync_with_stdio(false);
    tavi::cli::takeStandardOutput();
    const bool japanese = tavi::japaneseMessages(tavi::processEnvironment());
    tavi::cli::Arguments args(std::vector<std::string>(argv + 1, argv + argc));
    tavi::DataFolders folders = args.takeDataFolders();
    std::optional<std::string> pdf = args.takeOption("--pdf");
    if (!pdf || pdf->empty() || !args.rest().empty()) {
      std::cerr << tavi::cli::commandUsage("report");
      return tavi::cli::kUsageError;
    }
    return tavi::cli::finishStandardOutput(tavi::cli::startReportCommand(std::cin, std::cout, folders, *pdf), std::cout,
                                           std::cerr, japanese);
  } catch (const std::exception& e) {
    std::cerr << tavi::messages::kUnexpectedFailure << " (" << e.what() << ")\n";
  } catch (...) {
    std::cerr << tavi::messages::kUnexpectedFailure << "\n";
  }
  return tavi::cli::kRefused;
}

// tavi-cli: readings, chart records and the pair store without windows, for scripts and checks.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/standard_output.h"
#include "cli/tool_commands.h"
#include "core/settings/command_line_info.h"
#include "resources/texts/messages.h"

// The commands answer what they foresee themselves; anything else still ends with a
// message and the status of a refusal, never with an escaped exception.
int main(int argc, char* argv[]) {
  try {
    // Standard input and output through buffers of their own, not character by character;
    // making them may already run out of memory.
    std::ios::sync_with_stdio(false);
    tavi::cli::takeStandardOutput();
    const tavi::Environment env = tavi::processEnvironment();
    const bool japanese = tavi::japaneseMessages(env);
    const tavi::cli::CommandStreams io{std::cin, std::cout, std::cerr, env};
    return tavi::cli::finishStandardOutput(tavi::cli::runTool(std::vector<std::string>(argv + 1, argv + argc), io),
                                           std::cout, std::cerr, japanese);
  } catch (const tavi::cli::MissingSettingsFile& e) {
    std::cerr << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << tavi::messages::kUnexpectedFailure << " (" << e.what() << ")\n";
  } catch (...) {
    std::cerr << tavi::messages::kUnexpectedFailure << "\n";
  }
  return tavi::cli::kRefused;
}

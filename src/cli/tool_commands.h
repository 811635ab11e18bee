#pragma once
// tavi-cli as a whole: the help or the version when asked, else the command of the first word.
#include <string>
#include <vector>

#include "cli/command_table.h"

namespace tavi::cli {

// words are the arguments after the program's name. A word that is no command's name, or
// none, is a usage error.
ExitStatus runTool(std::vector<std::string> words, const CommandStreams& io);

}  // namespace tavi::cli

#pragma once
// "--help" and "--version" of tavi and tavi-cli, answered before anything else runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/data_folders.h"

namespace tavi {

enum class InfoProgram { Windows, Tool };  // tavi, tavi-cli

// The project's version, "5.0".
std::string_view programVersion();

// Whether messages are to be Japanese: the first set and non-empty of LC_ALL,
// LC_MESSAGES and LANG names a Japanese locale ("ja", "ja_JP.UTF-8").
bool japaneseMessages(const Environment& env);

// What to print when the words (the arguments after the program's name) ask for
// the help ("--help", "-h") or the version ("--version"), the first asked winning;
// nullopt when they ask for neither.
std::optional<std::string> informationText(InfoProgram program, const std::vector<std::string>& words,
                                           const Environment& env);

}  // namespace tavi

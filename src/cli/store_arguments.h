#pragma once
// The words of `tavi-cli store` once its options are taken out, as each subcommand gets them.
#include <optional>
#include <string>
#include <vector>

#include "core/platform/data_folders.h"
#include "core/settings/program_settings.h"

namespace tavi::cli {

struct StoreArguments {
  std::vector<std::string> words;  // the subcommand and its operands
  DataFolders folders;
  ProgramSettings settings;  // read once, after the arguments are known to be good
  bool json = false;
  std::optional<std::string> surname;
  std::optional<std::string> newInitial;
  bool japanese = false;  // the messages' language (japaneseMessages)
  bool shiftJis = false;
};

}  // namespace tavi::cli

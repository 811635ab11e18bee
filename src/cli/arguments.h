#pragma once
// The command line of tavi-cli: a command word, options with values and flags.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/data_folders.h"

namespace tavi::cli {

// A --program-folder that holds no "Tavi.ini": most likely a mistyped folder, which
// would otherwise be told as a store or year data file that is not set or not found.
class MissingSettingsFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Arguments {
 public:
  explicit Arguments(std::vector<std::string> args) : args_(std::move(args)) {}

  // Removes "--name VALUE" and returns VALUE; nullopt when absent. A missing value
  // leaves the option in place, so that it is reported as unexpected.
  std::optional<std::string> takeOption(std::string_view name);

  // Removes "--name" and tells whether it was there.
  bool takeFlag(std::string_view name);

  // The folder of --program-folder, holding everything (throws MissingSettingsFile
  // when it holds no "Tavi.ini"); else the folders of the running executable (its own
  // folder, or the per-user folder when installed).
  DataFolders takeDataFolders();

  // Removes and returns the next word (empty when none is left).
  std::string takeWord();

  const std::vector<std::string>& rest() const { return args_; }

 private:
  std::vector<std::string> args_;
};

}  // namespace tavi::cli

/*
 * Consumes command-line arguments by erasing each one it takes from args_, so options and flags
 * may appear anywhere. Options and flags must be taken before takeWord reads the remainder from
 * the front.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/platform/native_path.h"
#include "core/store/user_program_folder.h"
#include "resources/texts/messages.h"

namespace tavi::cli {

std::optional<std::string> Arguments::takeOption(std::string_view name) {
  auto it = std::find(args_.begin(), args_.end(), name);
  // An option given last, with no value, stays in args_ and is reported as absent.
  if (it == args_.end() || it + 1 == args_.end()) return std::nullopt;
  std::string value = *(it + 1);
  args_.erase(it, it + 2);
  return value;
}

bool Arguments::takeFlag(std::string_view name) {
  auto it = std::find(args_.begin(), args_.end(), name);
  if (it == args_.end()) return false;
  args_.erase(it);
  return true;
}

DataFolders Arguments::takeDataFolders() {
  if (auto folder = takeOption("--program-folder")) {
    std::error_code error;
    // The error_code overload returns false on a filesystem error, so an unreadable folder also
    // counts as missing Tavi.ini.
    if (!std::filesystem::exists(nativePath(*folder + "/Tavi.ini"), error))
      throw MissingSettingsFile(messages::settingsFileMissing(*folder));
    return singleFolder(std::move(*folder));
  }
  return programDataFolders();
}

std::string Arguments::takeWord() {
  if (args_.empty()) return {};
  std::string word = args_.front();
  args_.erase(args_.begin());
  return word;
}

}  // namespace tavi::cli

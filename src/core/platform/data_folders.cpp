/*
 * Decides where the settings, the store and the year data live by testing which folders hold a
 * regular "Tavi.ini". The environment comes in as a function, so callers pass processEnvironment
 * or their own lookup.
 */
#include "core/platform/data_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace tavi {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsFile = "Tavi.ini";

bool holdsSettings(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(folder / kSettingsFile, ec);
}

std::optional<std::string> absoluteValue(const Environment& env, std::string_view name) {
  std::optional<std::string> value = env(name);
  // Only absolute values count; an unset, empty or relative variable is treated as absent.
  if (!value || value->empty() || value->front() != '/') return std::nullopt;
  return value;
}

}  // namespace

Environment processEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

DataFolders singleFolder(std::string folder) {
  DataFolders folders;
  folders.yearData = folder;
  folders.program = std::move(folder);
  return folders;
}

std::optional<std::string> perUserFolder(const Environment& env) {
  if (auto data = absoluteValue(env, "XDG_DATA_HOME")) return (fs::path(*data) / "tavi").string();
  if (auto home = absoluteValue(env, "HOME")) return (fs::path(*home) / ".local/share/tavi").string();
  return std::nullopt;
}

std::string installedShareFolder(std::string_view executableFolder) {
  while (executableFolder.size() > 1 && executableFolder.back() == '/') executableFolder.remove_suffix(1);
  fs::path prefix = fs::path(executableFolder).parent_path();
  // A helper program in <prefix>/libexec/tavi, one level deeper than bin/.
  if (fs::path(executableFolder).filename() == "tavi" && prefix.filename() == "libexec") prefix = prefix.parent_path();
  return (prefix / "share" / "tavi").string();
}

DataFolders chooseDataFolders(std::string_view executableFolder, const Environment& env,
                              bool executableFolderWritable) {
  const std::string own(executableFolder);
  std::string source;
  if (holdsSettings(own)) {
    if (executableFolderWritable) return singleFolder(own);
    source = own;
  } else if (std::string share = installedShareFolder(own); holdsSettings(share)) {
    source = std::move(share);
  } else {
    return singleFolder(own);
  }
  std::optional<std::string> user = perUserFolder(env);
  // Without a usable per-user folder, even a read-only executable folder is used as it is.
  if (!user) return singleFolder(own);
  // The folder that held "Tavi.ini" supplies both the year data and the settings template, while
  // the program folder moves to the per-user folder.
  return DataFolders{.program = *user, .yearData = source, .settingsTemplate = source};
}

// X_OK is needed too, since a file can be created in a folder only with search permission on it.
bool folderWritable(const std::string& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }


}  // namespace tavi

#include "core/store/user_program_folder.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/platform/program_folder.h"
#include "core/settings/program_settings.h"
#include "core/store/store_creation.h"
#include "core/store/store_error.h"
#include "core/store/store_path.h"

namespace tavi {
namespace {

namespace fs = std::filesystem;

// Copies the template under a temporary name and links it into place, so no one
// reads a half-written file and a file already there is kept.
void copySettings(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) return;
  const fs::path temporary = to.string() + ".new-" + std::to_string(::getpid());
  if (!fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec)) return;
  // The user's own copy, to edit, even when the template is read-only.
  fs::permissions(temporary,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read, ec);
  fs::create_hard_link(temporary, to, ec);
  if (ec && ec != std::errc::file_exists && !fs::exists(fs::symlink_status(to, ec))) fs::rename(temporary, to, ec);
  fs::remove(temporary, ec);
}

void createStoreIfMissing(const std::string& programFolder) {
  ProgramSettings settings = readProgramSettings(programFolder);
  if (settings.manualPaths == 1) return;  // the user's own paths: nothing is created there
  try {
    const StoreLocation store = storeLocation(settings);
    if (store.engine == StoreEngine::Server) return;  // the office's database, made once with `store init`
    const std::string& path = store.address;
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found) return;  // there, or not to be known
    createEmptyStore(path);
  } catch (const StoreError&) {
    // An empty "DataFile", a store made at the same moment, a folder that refuses
    // it: opening the store tells the user.
  }
}

}  // namespace

void prepareUserProgramFolder(const DataFolders& folders) {
  if (folders.settingsTemplate.empty()) return;
  const fs::path folder(folders.program);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    if (fs::create_directories(folder, ec)) fs::permissions(folder, fs::perms::owner_all, ec);
    if (!fs::is_directory(folder, ec)) return;
  }
  copySettings(fs::path(folders.settingsTemplate) / "Tavi.ini", folder / "Tavi.ini");
  createStoreIfMissing(folders.program);
}

DataFolders programDataFolders() {
  const std::string folder = executableFolder();
  DataFolders folders = chooseDataFolders(folder, processEnvironment(), folderWritable(folder));
  prepareUserProgramFolder(folders);
  return folders;
}

}  // namespace tavi

/*
 * Finds the executable's folder through /proc/self/exe, falling back to the working folder, or an
 * empty text when both fail.
 */
#include "core/platform/program_folder.h"

#include <filesystem>

namespace tavi {

std::string executableFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

}  // namespace tavi

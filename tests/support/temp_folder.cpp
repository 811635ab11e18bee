/*
 * Creates a uniquely named temporary folder and deletes it on destruction.
 */
#include "temp_folder.h"

#include <stdlib.h>

#include <stdexcept>

namespace tavi::test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tavi-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // remove_all cannot go inside a folder whose owner rights a test removed. Errors are swallowed
  // so the destructor never throws.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tavi::test

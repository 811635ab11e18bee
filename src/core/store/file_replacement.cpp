#include "core/store/file_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "core/store/store_error.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

// SQLite's journal of a database built under the temporary name.
std::string journalOf(const std::string& path) { return path + "-journal"; }

bool syncPath(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

std::string folderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

[[noreturn]] void failWriting(const std::string& path, int error) {
  if (error == ENOSPC || error == EDQUOT)
    throw StoreError(StoreError::Kind::DiskFull, messages::storeCopyDiskFull(path));
  throw StoreError(StoreError::Kind::CannotWrite, messages::storeCannotWriteFile(path));
}

}  // namespace

TemporaryFile::TemporaryFile(std::string target)
    : target_(std::move(target)), path_(target_ + ".tmp-" + std::to_string(::getpid())) {
  std::remove(path_.c_str());
  std::remove(journalOf(path_).c_str());
}

TemporaryFile::~TemporaryFile() {
  std::remove(journalOf(path_).c_str());
  if (!placed_) std::remove(path_.c_str());
}

void TemporaryFile::putInPlace() {
  if (!syncPath(path_, O_RDONLY)) failWriting(target_, errno);
  if (std::rename(path_.c_str(), target_.c_str()) != 0) failWriting(target_, errno);
  placed_ = true;
  // The rename itself lasts once the folder's entry is on the disk.
  if (!syncPath(folderOf(target_), O_RDONLY | O_DIRECTORY)) failWriting(target_, errno);
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
  TemporaryFile temporary(path);
  std::FILE* file = std::fopen(temporary.path().c_str(), "wb");
  if (!file) failWriting(path, errno);
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  int error = errno;
  if (std::fclose(file) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) failWriting(path, error);
  temporary.putInPlace();
}

}  // namespace tavi

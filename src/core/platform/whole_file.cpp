/*
 * Replaces files whole: the bytes go to a temporary file beside the target, are written in full
 * and flushed, then the file is renamed over the target and the folder entry is flushed.
 * TemporaryFile owns the temporary name. It removes any leftover when it is made and removes the
 * file again when it goes away, unless putInPlace renamed it. writeWholeFile drives that order,
 * and a failure comes back as a WholeFileFailure.
 */
#include "core/platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

// SQLite's journal of a database built under the temporary name.
std::string journalOf(const std::string& path) { return path + "-journal"; }

// Disk quota and file size limits count as a full disk too; every other error number is
// CannotWrite.
WholeFileFailure failureOf(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG ? WholeFileFailure::DiskFull
                                                             : WholeFileFailure::CannotWrite;
}

bool syncPath(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  // Fails when either fsync or close fails; close runs either way, so the descriptor is never left
  // open.
  return ::close(fd) == 0 && synced;
}

std::string folderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// The file a chain of links ends at, so that replacing it keeps the links; the path
// itself when it is no link or the chain is broken.
std::string followLinks(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
  return error ? path : resolved.string();
}

// Writes all the bytes, taking short writes and interruptions as they come.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write of nothing would loop forever, so it is taken as a full disk.
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::string wholeFileFailureText(WholeFileFailure failure, std::string_view path) {
  switch (failure) {
    case WholeFileFailure::NotAFile: return messages::storeOutputNotAFile(path);
    case WholeFileFailure::DiskFull: return messages::storeCopyDiskFull(path);
    case WholeFileFailure::CannotWrite: break;
  }
  return messages::storeCannotWriteFile(path);
}

bool isFileOrFree(const std::string& path) {
  struct stat status;
  // stat follows links, so a link to a regular file passes; a stat failure other than a missing
  // path gives false.
  if (::stat(path.c_str(), &status) != 0) return errno == ENOENT;
  return S_ISREG(status.st_mode);
}

TemporaryFile::TemporaryFile(const std::string& target)
    : target_(followLinks(target)), path_(target_ + ".tmp-" + std::to_string(::getpid())) {
  std::remove(path_.c_str());
  std::remove(journalOf(path_).c_str());
}

TemporaryFile::~TemporaryFile() {
  std::remove(journalOf(path_).c_str());
  // Once the file is renamed, its name belongs to the target, so it is not removed.
  if (!placed_) std::remove(path_.c_str());
}

std::optional<WholeFileFailure> TemporaryFile::putInPlace() {
  // Checked again, since the target may have changed while the temporary file was written.
  if (!isFileOrFree(target_)) return WholeFileFailure::NotAFile;
  // The bytes reach the disk before the rename, so the target never names an unflushed file.
  if (!syncPath(path_, O_RDONLY)) return failureOf(errno);
  if (std::rename(path_.c_str(), target_.c_str()) != 0) return failureOf(errno);
  placed_ = true;
  // The rename itself lasts once the folder's entry is on the disk.
  if (!syncPath(folderOf(target_), O_RDONLY | O_DIRECTORY)) return failureOf(errno);
  return std::nullopt;
}

std::optional<WholeFileFailure> writeWholeFile(const std::string& path, std::string_view bytes) {
  if (!isFileOrFree(path)) return WholeFileFailure::NotAFile;
  TemporaryFile temporary(path);
  int fd = ::open(temporary.path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return failureOf(errno);
  bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // errno is kept before close can change it; a close failure only counts when everything before
  // it succeeded.
  int error = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) return failureOf(error);
  return temporary.putInPlace();
}

}  // namespace tavi

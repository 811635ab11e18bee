#pragma once
// Files put in place whole: written under a temporary name beside the target, every
// write checked, flushed to the disk, then renamed over it, so that the target is
// either the old file or the complete new one, and a failure leaves no temporary file
// behind. A target that exists must be a regular file (reached through links, which
// stay): a folder, a FIFO or a device is never replaced.
#include <optional>
#include <string>
#include <string_view>

namespace tavi {

enum class WholeFileFailure {
  NotAFile,     // the target is a folder, a FIFO, a device or anything else no regular file
  DiskFull,     // no room on the disk (or beyond the largest file allowed)
  CannotWrite,  // any other failure: no folder, no permission, an input/output error
};

// What the user is told of a failure to write the file at path.
std::string wholeFileFailureText(WholeFileFailure failure, std::string_view path);

// Whether a file may be written at path: nothing is there yet, or a regular file.
bool isFileOrFree(const std::string& path);

// A temporary file beside a target, removed when it goes away unless it was put in place.
class TemporaryFile {
 public:
  // Names the file "<target>.tmp-<process id>" beside the file the target's links lead to,
  // and removes one a failed run left there.
  explicit TemporaryFile(const std::string& target);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }
  const std::string& target() const { return target_; }

  // Flushes the file, renames it over the target and flushes the folder's entry.
  std::optional<WholeFileFailure> putInPlace();

 private:
  std::string target_;
  std::string path_;
  bool placed_ = false;
};

// Writes the bytes as the file at path, whole or not at all.
std::optional<WholeFileFailure> writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace tavi

#pragma once
// Files put in place whole: written under a temporary name beside the target, flushed
// to the disk, then renamed over it, so that the target is either the old file or the
// complete new one, and a failure leaves no temporary file behind.
#include <string>
#include <string_view>

namespace tavi {

// A temporary file beside a target, removed when it goes away unless it was put in place.
class TemporaryFile {
 public:
  // Names the file "<target>.tmp-<process id>" and removes one a failed run left there.
  explicit TemporaryFile(std::string target);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }
  const std::string& target() const { return target_; }

  // Flushes the file, renames it over the target and flushes the folder's entry.
  // Throws StoreError CannotWrite, naming the target, when any step fails.
  void putInPlace();

 private:
  std::string target_;
  std::string path_;
  bool placed_ = false;
};

// Writes the bytes as the file at path, whole or not at all. Throws StoreError:
// DiskFull or CannotWrite, naming the path.
void writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tavi

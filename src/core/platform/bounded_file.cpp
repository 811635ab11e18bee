#include "core/platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tavi {
namespace {

using Status = BoundedFile::Status;

BoundedFile failed(Status status) { return {status, {}}; }

Status statusOf(const struct stat& info, std::size_t maxBytes) {
  if (!S_ISREG(info.st_mode)) return Status::NotRegular;
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) return Status::TooLarge;
  return Status::Read;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

BoundedFile readBoundedFile(const std::string& path, std::size_t maxBytes) {
  // Looked at before opening, since opening a FIFO or a device may itself block or act.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return failed(errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Failed);
  if (Status status = statusOf(info, maxBytes); status != Status::Read) return failed(status);

  // Non-blocking, and checked again once open: the path may have been replaced meanwhile.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return failed(errno == ENOENT ? Status::Missing : Status::Failed);
  if (::fstat(file.get(), &info) != 0) return failed(Status::Failed);
  if (Status status = statusOf(info, maxBytes); status != Status::Read) return failed(status);

  BoundedFile read{Status::Read, {}};
  read.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failed(Status::Failed);
    if (n == 0) break;
    // A file that grows while it is read still stops at the limit.
    if (read.bytes.size() + static_cast<std::size_t>(n) > maxBytes) return failed(Status::TooLarge);
    read.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return read;
}

}  // namespace tavi

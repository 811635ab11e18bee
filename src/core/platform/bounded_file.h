#pragma once
// Reading a whole file that the user or another program may have replaced by something
// else: only a regular file is read, and only up to a size limit, so that a link to
// /dev/zero, a FIFO or a device can neither block the reader nor fill the memory.
#include <cstddef>
#include <string>

namespace tavi {

struct BoundedFile {
  enum class Status {
    Read,
    Missing,     // nothing at the path
    Failed,      // there, but it cannot be opened or read (permissions, ...)
    NotRegular,  // a FIFO, a device, a folder
    TooLarge,    // larger than maxBytes
  };
  Status status = Status::Missing;
  std::string bytes;  // the whole file when Read
};

BoundedFile readBoundedFile(const std::string& path, std::size_t maxBytes);

}  // namespace tavi

#pragma once
// An output stream buffer for commands run in-process by the benchmarks.
#include <cstdint>
#include <streambuf>

namespace tavi::bench {

// Counts what is written and keeps none of it, as /dev/null would.
class DroppedOutput : public std::streambuf {
 public:
  int64_t bytes = 0;

 protected:
  int_type overflow(int_type c) override {
    ++bytes;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char*, std::streamsize count) override {
    bytes += count;
    return count;
  }
};

}  // namespace tavi::bench

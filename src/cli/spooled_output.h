#pragma once
// Output held back while the store is read, so that no transaction stays open while a
// slow reader takes the output: kept in memory up to a bound, beyond it in an unnamed
// temporary file, and copied out once the store is let go.
#include <cstddef>
#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

namespace tavi::cli {

class SpooledOutput : public std::ostream {
 public:
  static constexpr std::size_t kMemoryBytes = std::size_t{4} << 20;

  explicit SpooledOutput(std::size_t memoryBytes = kMemoryBytes);
  SpooledOutput(const SpooledOutput&) = delete;
  SpooledOutput& operator=(const SpooledOutput&) = delete;

  // Copies what was written to out. False when the temporary file failed (then nothing
  // is copied); a failure of out is out's own state.
  bool copyTo(std::ostream& out);

 private:
  class Spool : public std::streambuf {
   public:
    explicit Spool(std::size_t memoryBytes) : memoryBytes_(memoryBytes) {}
    ~Spool() override;
    bool copyTo(std::ostream& out);

   private:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

    std::size_t memoryBytes_;
    std::string memory_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
  };

  Spool spool_;
};

}  // namespace tavi::cli

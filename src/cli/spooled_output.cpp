/*
 * The stream writes through Spool, which gathers text in a string. Once that string reaches the
 * memory bound, Spool appends it to an unnamed temporary file and clears it. copyTo sends the
 * file's contents first and then whatever is still in memory, which keeps the order in which the
 * text was written. After a file failure every later write is dropped and copyTo reports false.
 */
#include "cli/spooled_output.h"

namespace tavi::cli {

// The std::ostream base is built before spool_ exists, so it starts with no buffer and is pointed
// at spool_ in the body.
SpooledOutput::SpooledOutput(std::size_t memoryBytes) : std::ostream(nullptr), spool_(memoryBytes) { rdbuf(&spool_); }

bool SpooledOutput::copyTo(std::ostream& out) { return !bad() && spool_.copyTo(out); }

SpooledOutput::Spool::~Spool() {
  if (file_) std::fclose(file_);
}

std::streamsize SpooledOutput::Spool::xsputn(const char* text, std::streamsize count) {
  if (failed_) return 0;
  memory_.append(text, static_cast<std::size_t>(count));
  // With a 4 MiB bound, text below 4 MiB stays in memory; once the string reaches 4 MiB, all of it
  // goes to the file in one write.
  if (memory_.size() < memoryBytes_) return count;
  // The temporary file is made only when the bound is first reached, so small outputs never touch
  // the disk.
  if (!file_) file_ = std::tmpfile();
  failed_ = !file_ || std::fwrite(memory_.data(), 1, memory_.size(), file_) != memory_.size();
  memory_.clear();
  return failed_ ? 0 : count;
}

SpooledOutput::Spool::int_type SpooledOutput::Spool::overflow(int_type c) {
  // EOF here is only a flush request; a success value that is not EOF is returned, since nothing
  // needs flushing.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char one = traits_type::to_char_type(c);
  return xsputn(&one, 1) == 1 ? c : traits_type::eof();
}

bool SpooledOutput::Spool::copyTo(std::ostream& out) {
  if (failed_) return false;
  if (file_) {
    // Buffered writes are flushed, and the file is rewound so the copy starts at its first byte.
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) return false;
    char chunk[64 * 1024];
    // Copying stops early once out fails; that failure stays in out's own state.
    for (std::size_t read; out && (read = std::fread(chunk, 1, sizeof chunk, file_)) > 0;)
      out.write(chunk, static_cast<std::streamsize>(read));
    if (std::ferror(file_)) return false;
  }
  // The memory part is written last because it holds what was written after the last move to the
  // file.
  out.write(memory_.data(), static_cast<std::streamsize>(memory_.size()));
  return true;
}

}  // namespace tavi::cli

#include "core/platform/utf8.h"

namespace tavi {

std::size_t utf8SequenceLength(unsigned char c) {
  if (c >= 0xF0 && c <= 0xF7) return 4;
  if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

std::string_view firstUtf8Char(std::string_view text) { return utf8Prefix(text, 1); }

std::size_t utf8CharCount(std::string_view text) {
  std::size_t n = 0;
  forEachUtf8Char(text, [&](std::string_view) { ++n; });
  return n;
}

std::string_view utf8Prefix(std::string_view text, std::size_t n) {
  std::size_t bytes = 0;
  std::size_t count = 0;
  forEachUtf8Char(text, [&](std::string_view ch) {
    if (count < n) {
      bytes += ch.size();
      ++count;
    }
  });
  return text.substr(0, bytes);
}

}  // namespace tavi

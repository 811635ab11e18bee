#pragma once
// Walking UTF-8 texts character by character (code points, as the fixed texts count them).
#include <cstddef>
#include <string>
#include <string_view>

namespace tavi {

// Byte length of the UTF-8 sequence starting with lead byte c (1 for stray bytes).
std::size_t utf8SequenceLength(unsigned char c);

template <typename F>
void forEachUtf8Char(std::string_view text, F&& f) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t len = utf8SequenceLength(static_cast<unsigned char>(text[pos]));
    if (pos + len > text.size()) len = text.size() - pos;
    f(text.substr(pos, len));
    pos += len;
  }
}

std::string_view firstUtf8Char(std::string_view text);
std::size_t utf8CharCount(std::string_view text);

// The first n characters of a text (all of it when shorter).
std::string_view utf8Prefix(std::string_view text, std::size_t n);

// True when the text is well-formed UTF-8: no stray, cut or overlong sequence,
// no surrogate and nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

// The text cut to at most maxBytes without splitting a character.
std::string_view cutUtf8Bytes(std::string_view text, std::size_t maxBytes);

}  // namespace tavi

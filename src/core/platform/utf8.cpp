/*
 * Steps through UTF-8 texts by lead bytes: utf8SequenceLength sizes each character, and
 * forEachUtf8Char hands each one to a callback, clipping a cut last sequence. The counting and
 * prefix functions build on that walk. isValidUtf8 checks strictly on its own.
 */
#include "core/platform/utf8.h"

#include <algorithm>

namespace tavi {

std::size_t utf8SequenceLength(unsigned char c) {
  if (c >= 0xF0 && c <= 0xF7) return 4;
  // F8 to FF are no lead bytes, so each counts as one stray byte, as does each continuation byte.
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
  // The walk goes on past n characters but adds nothing; for "aé" and n 1 the prefix is the single
  // byte "a".
  return text.substr(0, bytes);
}

bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t len = lead >= 0xC2 && lead <= 0xDF   ? 2
                      : lead >= 0xE0 && lead <= 0xEF ? 3
                      : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                     : 0;
    // C0, C1 and F5 and above get no length. A sequence running past the end fails here, which
    // also keeps the reads below inside the text.
    if (len == 0 || i + len > text.size()) return false;
    // The second byte's range rules out overlong forms, surrogates and values above U+10FFFF.
    auto second = static_cast<unsigned char>(text[i + 1]);
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return false;
    for (std::size_t k = 2; k < len; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

std::string_view cutUtf8Bytes(std::string_view text, std::size_t maxBytes) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t len = std::min(utf8SequenceLength(static_cast<unsigned char>(text[pos])), text.size() - pos);
    // A clipped tail counts as its remaining bytes; "aé" (3 bytes) cut to 2 gives "a".
    if (pos + len > maxBytes) break;
    pos += len;
  }
  return text.substr(0, pos);
}

}  // namespace tavi

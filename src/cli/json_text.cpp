#include "cli/json_text.h"

namespace tavi::cli {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// From a byte of 0x80 or more at `at`: how many bytes form one UTF-8 character
// (valid), or the longest start of one that could still have been well formed
// (not valid; at least the one byte).
struct Sequence {
  std::size_t length;
  bool valid;
};

Sequence sequenceAt(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return {1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i == text.size()) return {i, false};
    const unsigned char b = byte(at + i);
    if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return {i, false};
  }
  return {length, true};
}

void appendEscape(std::string& out, char c) {
  constexpr std::string_view kShort = "\"\\\b\f\n\r\t", kLetters = "\"\\bfnrt";
  constexpr char kHex[] = "0123456789abcdef";
  out += '\\';
  if (std::size_t i = kShort.find(c); i != std::string_view::npos) {
    out += kLetters[i];
  } else {
    out += "u00";
    out += kHex[static_cast<unsigned char>(c) >> 4];
    out += kHex[c & 0xF];
  }
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t written = 0;  // text before this is in out
  auto writeUpTo = [&](std::size_t at) { out.append(text.substr(written, at - written)); };
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
      if (c >= 0x20 && c != '"' && c != '\\') {
        ++at;
        continue;
      }
      writeUpTo(at);
      appendEscape(out, text[at]);
      written = ++at;
      continue;
    }
    Sequence sequence = sequenceAt(text, at);
    if (!sequence.valid) {
      writeUpTo(at);
      out.append(kReplacement);
      written = at + sequence.length;
    }
    at += sequence.length;
  }
  writeUpTo(text.size());
  out += '"';
}

}  // namespace tavi::cli

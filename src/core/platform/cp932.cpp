/*
 * Wraps glibc iconv for conversions between UTF-8 and CP932, and measures or cuts texts by their
 * CP932 bytes. cp932ByteLength and cp932FirstCharCode convert one character at a time through
 * toCp932, and each call opens a new iconv descriptor.
 */
#include "core/platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include "core/platform/utf8.h"

namespace tavi {
namespace {

// One conversion with glibc iconv; nullopt on any invalid or unconvertible input.
std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  // Twice the input plus a few bytes is a first guess; on E2BIG the buffer doubles and conversion
  // resumes where iconv stopped writing.
  std::string out(in.size() * 2 + 4, '\0');
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  bool ok = true;
  while (inLeft > 0) {
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) {
      std::size_t used = out.size() - outLeft;
      out.resize(out.size() * 2);
      outPtr = out.data() + used;
      outLeft = out.size() - used;
      continue;
    }
    // Any other error, such as an invalid or truncated sequence, fails the whole conversion.
    ok = false;
    break;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

bool isCp932LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

std::optional<std::string> toCp932(std::string_view utf8) { return convert("CP932", "UTF-8", utf8); }

std::optional<std::string> fromCp932(std::string_view cp932) { return convert("UTF-8", "CP932", cp932); }

std::size_t cp932ByteLength(std::string_view utf8) {
  std::size_t bytes = 0;
  forEachUtf8Char(utf8, [&](std::string_view ch) {
    auto encoded = toCp932(ch);
    bytes += encoded ? encoded->size() : 2;
  });
  return bytes;
}

std::string cutCp932Bytes(std::string_view cp932, std::size_t maxBytes) {
  std::size_t pos = 0;
  while (pos < cp932.size()) {
    // The width is judged from the lead byte alone. Example: "abc" with maxBytes 2 gives "ab"; a
    // double-byte character at bytes 1 and 2 with maxBytes 2 is dropped whole, leaving one byte.
    std::size_t width = isCp932LeadByte(static_cast<unsigned char>(cp932[pos])) ? 2 : 1;
    if (pos + width > maxBytes) break;
    pos += width;
  }
  return std::string(cp932.substr(0, std::min(pos, cp932.size())));
}

int16_t cp932FirstCharCode(std::string_view utf8) {
  std::string_view first = firstUtf8Char(utf8);
  if (first.empty()) return 0;
  auto encoded = toCp932(first);
  if (!encoded || encoded->empty()) return 0;
  auto b0 = static_cast<unsigned char>((*encoded)[0]);
  if (encoded->size() == 1) return static_cast<int16_t>(b0);
  auto b1 = static_cast<unsigned char>((*encoded)[1]);
  // Example: lead byte 0x82 and trail byte 0xA0 make 0x82A0, which as int16_t is negative
  // (-32096).
  return static_cast<int16_t>(static_cast<uint16_t>(b0 << 8 | b1));
}

}  // namespace tavi

#include "core/entry/single_line_text.h"

#include "core/platform/utf8.h"

namespace tavi {
namespace {

constexpr std::string_view kNextLine = "\u0085";
constexpr std::string_view kLineSeparator = "\u2028";
constexpr std::string_view kParagraphSeparator = "\u2029";

// True when a byte of the character passes the test: a malformed sequence may have
// swallowed an ASCII control byte, which still breaks the line wherever the text is read.
bool holdsByte(std::string_view c, bool (*test)(unsigned char)) {
  for (char b : c) {
    if (test(static_cast<unsigned char>(b))) return true;
  }
  return false;
}

bool isAsciiControl(unsigned char b) { return b < 0x20 || b == 0x7F; }
bool isAsciiLineEnd(unsigned char b) { return b == '\n' || b == '\r' || b == '\v' || b == '\f'; }

// One character as forEachUtf8Char gives it.
bool isControlCharacter(std::string_view c) {
  if (holdsByte(c, isAsciiControl)) return true;
  auto second = c.size() == 2 ? static_cast<unsigned char>(c[1]) : 0;
  bool c1 = static_cast<unsigned char>(c[0]) == 0xC2 && second >= 0x80 && second < 0xA0;  // U+0080 to U+009F
  return c1 || c == kLineSeparator || c == kParagraphSeparator;
}

bool isLineBreak(std::string_view c) {
  return holdsByte(c, isAsciiLineEnd) || c == kNextLine || c == kLineSeparator || c == kParagraphSeparator;
}

}  // namespace

bool holdsControlCharacter(std::string_view utf8) {
  bool found = false;
  forEachUtf8Char(utf8, [&found](std::string_view c) { found = found || isControlCharacter(c); });
  return found;
}

std::string firstLine(std::string_view utf8) {
  std::string line;
  bool ended = false;
  forEachUtf8Char(utf8, [&](std::string_view c) {
    ended = ended || isLineBreak(c);
    if (!ended && !isControlCharacter(c)) line += c;
  });
  return line;
}

std::string asciiDigits(std::string_view utf8) {
  std::string converted;
  forEachUtf8Char(utf8, [&converted](std::string_view c) {
    // "０" to "９" are U+FF10 to U+FF19, in UTF-8 EF BC 90 to EF BC 99.
    unsigned digit = c.size() == 3 && c.starts_with("\xEF\xBC") ? static_cast<unsigned char>(c[2]) - 0x90u : 10u;
    if (digit < 10) {
      converted += static_cast<char>('0' + digit);
    } else {
      converted += c;
    }
  });
  return converted;
}

}  // namespace tavi

// The text helpers on any bytes: CP932 and UTF-8 conversions, byte lengths, cuts,
// fixed texts, single lines and the reading of numbers, with the properties callers rely on.
//
// Input: the first byte is a width or byte limit (0..63), the rest the text; the
// first eight bytes of the text are also rounded as a double.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/entry/single_line_text.h"
#include "core/platform/cp932.h"
#include "core/platform/decimal_text.h"
#include "core/platform/fixed_text.h"
#include "core/platform/utf8.h"
#include "fuzz_support.h"

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tavi;
  fuzz::InputBytes in(data, size);
  const std::size_t limit = in.take() % 64;
  const std::string_view text = in.rest();

  // UTF-8 walking.
  std::size_t chars = utf8CharCount(text);
  std::string_view prefix = utf8Prefix(text, limit);
  check(startsWith(text, prefix) && utf8CharCount(prefix) == std::min(limit, chars));
  check(startsWith(text, firstUtf8Char(text)));
  std::string fixed = fixedText(text, limit);
  check(startsWith(fixed, prefix));
  check(startsWith(text, trimTrailingBlanks(text)));
  const bool valid = isValidUtf8(text);
  std::string_view utf8Cut = cutUtf8Bytes(text, limit);
  check(utf8Cut.size() <= limit && startsWith(text, utf8Cut) && (!valid || isValidUtf8(utf8Cut)));
  if (valid) check(utf8CharCount(fixed) == limit);

  // The text as UTF-8 typed into a field.
  auto cp932 = toCp932(text);
  std::size_t length = cp932ByteLength(text);
  if (cp932) {
    check(valid && length == cp932->size());
    check(fromCp932(*cp932).has_value());
  }
  (void)cp932FirstCharCode(text);

  // The text as CP932 bytes read from a file.
  if (auto utf8 = fromCp932(text)) check(isValidUtf8(*utf8) && toCp932(*utf8).has_value());
  std::string cut = cutCp932Bytes(text, limit);
  check(cut.size() <= limit && startsWith(text, cut));

  // The text pasted into a field: one line, and a digit field's digits.
  std::string line = firstLine(text);
  check(line.size() <= text.size() && !holdsControlCharacter(line) && (!valid || isValidUtf8(line)));
  check(holdsControlCharacter(text) || line == text);
  std::string digits = asciiDigits(line);
  check(digits.size() <= line.size() && utf8CharCount(digits) == utf8CharCount(line));

  // Numbers.
  double number = leadingNumber(text);
  (void)roundHalfEven(number);
  if (auto value = parseInt16(text)) check(parseInt16(std::to_string(*value)) == value);
  if (text.size() >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, text.data(), sizeof raw);
    (void)roundHalfEven(raw);
  }
  return 0;
}

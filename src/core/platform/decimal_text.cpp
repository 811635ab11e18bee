#include "core/platform/decimal_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tavi {
namespace {

// Replaces full-width digits, sign and period by their ASCII forms.
std::string asciiDigits(std::string_view text) {
  static constexpr std::string_view kFullWidthZero = "\xEF\xBC\x90";  // "０"
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (i + 3 <= text.size() && text.substr(i, 2) == kFullWidthZero.substr(0, 2)) {
      auto third = static_cast<unsigned char>(text[i + 2]);
      if (third >= 0x90 && third <= 0x99) {
        out.push_back(static_cast<char>('0' + (third - 0x90)));
        i += 3;
        continue;
      }
      if (third == 0x8D || third == 0x8B || third == 0x8E) {  // "－", "＋", "．"
        out.push_back(third == 0x8D ? '-' : third == 0x8B ? '+' : '.');
        i += 3;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of unsigned digits with an optional fraction ("12", "1.5", ".5", "5."),
// infinity when too large for a double and 0 when too small.
double unsignedDecimal(std::string_view digits) {
  double value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc::result_out_of_range) return value;
  // Out of range: too large when a digit before the period is not 0, else too small.
  std::string_view whole = digits.substr(0, digits.find('.'));
  bool large = whole.find_first_not_of('0') != std::string_view::npos;
  return large ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

double leadingNumber(std::string_view text) {
  std::string s = asciiDigits(text);
  std::size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::size_t start = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  bool hasDigits = i > start;
  if (i < s.size() && s[i] == '.') {
    std::size_t fracStart = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    hasDigits = hasDigits || i > fracStart;
  }
  if (!hasDigits) return 0.0;
  double value = unsignedDecimal(std::string_view(s).substr(start, i - start));
  return negative ? -value : value;
}

long long roundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exactly representable; every double below it converts without overflow.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<long long>::max();
  if (value < -kLimit) return std::numeric_limits<long long>::min();
  return static_cast<long long>(std::nearbyint(value));
}

std::optional<int16_t> parseInt16(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  std::string_view t = text.substr(b, e - b);
  if (t.empty()) return std::nullopt;
  std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  if (i == t.size()) return std::nullopt;
  long value = 0;
  for (std::size_t k = i; k < t.size(); ++k) {
    if (!isDigit(t[k])) return std::nullopt;
    value = value * 10 + (t[k] - '0');
    if (value > 32768) return std::nullopt;  // leading zeros never get here
  }
  if (t[0] == '-') value = -value;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int16_t>(value);
}

}  // namespace tavi

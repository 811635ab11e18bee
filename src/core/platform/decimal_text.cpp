#include "core/platform/decimal_text.h"

#include <cmath>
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

}  // namespace

double leadingNumber(std::string_view text) {
  std::string s = asciiDigits(text);
  std::size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  std::size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digitsStart = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  bool hasDigits = i > digitsStart;
  if (i < s.size() && s[i] == '.') {
    std::size_t fracStart = ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    hasDigits = hasDigits || i > fracStart;
  }
  if (!hasDigits) return 0.0;
  return std::stod(s.substr(start, i - start));
}

long long roundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

std::optional<int16_t> parseInt16(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  std::string_view t = text.substr(b, e - b);
  if (t.empty()) return std::nullopt;
  std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  if (i == t.size() || t.size() - i > 6) return std::nullopt;
  long value = 0;
  for (std::size_t k = i; k < t.size(); ++k) {
    if (t[k] < '0' || t[k] > '9') return std::nullopt;
    value = value * 10 + (t[k] - '0');
  }
  if (t[0] == '-') value = -value;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int16_t>(value);
}

}  // namespace tavi

/*
 * Pads or cuts texts to a count of UTF-8 characters, and trims their trailing blanks.
 */
#include "core/platform/fixed_text.h"

#include "core/platform/utf8.h"

namespace tavi {

std::string fixedText(std::string_view text, std::size_t width) {
  std::string_view kept = utf8Prefix(text, width);
  std::string result(kept);
  // kept has at most width characters, so this never underflows; "山田" at width 5 gets 3 blanks.
  result.append(width - utf8CharCount(kept), ' ');
  return result;
}

std::string blankFixedText(std::size_t width) { return std::string(width, ' '); }

std::string_view trimTrailingBlanks(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace tavi

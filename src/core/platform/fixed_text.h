#pragma once
// Fixed-width texts: names, given names and birthplaces are held as exactly
// 20 characters, padded with blanks or cut.
#include <string>
#include <string_view>

namespace tavi {

inline constexpr std::size_t kFixedTextLength = 20;

// The text padded with blanks or cut to exactly `width` characters.
std::string fixedText(std::string_view text, std::size_t width = kFixedTextLength);

// A fixed text of blanks only, as the reset leaves it.
std::string blankFixedText(std::size_t width = kFixedTextLength);

// The text without its trailing blanks (for display in places that trim).
std::string_view trimTrailingBlanks(std::string_view text);

}  // namespace tavi

#pragma once
// Reading numbers out of typed or stored texts.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavi {

// The leading decimal number of a text: blanks before it are skipped, an optional
// sign, digits and a fraction are read, anything after is ignored; 0 when no number.
// Full-width digits count as digits, since a Japanese user may type them. A number
// too large for a double gives an infinity of its sign, one too small gives 0.
double leadingNumber(std::string_view text);

// Rounds to the nearest integer, halves to the even one. Values beyond the range of
// long long (infinities too) give its largest or smallest value; NaN gives 0.
long long roundHalfEven(double value);

// A whole decimal number within the 16-bit signed range, surrounding blanks and any
// number of leading zeros allowed; nullopt for an empty text, anything else than a
// number, or a value out of range.
std::optional<int16_t> parseInt16(std::string_view text);

}  // namespace tavi

#pragma once
// The values the reading computes with, taken from a person's chart codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/entry/person_entry.h"

namespace tavi {

struct TouyouValue {
  int16_t group = 0;     // 1..5
  int16_t polarity = 1;  // +1 or -1
};

// Group and polarity of a one-letter code "A".."K" ("A" behaves like "B"). A text
// outside the table gives group 0 and polarity +1.
TouyouValue touyouValue(std::string_view touyouCode);

// The digit of a code "X1".."Z9" (1..9); 0 for a text outside the 27 codes.
int16_t syuDigit(std::string_view syuCode);

// Position of a code on the cycle of 27: "X1".."X9" 1..9, "Y1".."Y9" 10..18,
// "Z1".."Z9" 19..27; 0 for any other text.
int16_t syuIndex(std::string_view syuCode);

// Exactly the texts "1".."12" give 1..12; anything else 0.
int16_t seiValue(std::string_view seiNumber);

// "O", "A", "AB" or "B" for blood type 1..4; empty otherwise.
std::string bloodLetters(BloodType bloodType);

// A row of a score table; steps outside the table give 0.
template <std::size_t N>
constexpr int16_t tableAt(const std::array<int16_t, N>& row, int step) {
  return step >= 0 && step < static_cast<int>(N) ? row[static_cast<std::size_t>(step)] : 0;
}

// d reduced into 0..n-1 by one addition of n when negative.
constexpr int16_t reduceStep(int d, int n) { return static_cast<int16_t>(d < 0 ? d + n : d); }

}  // namespace tavi

#pragma once
// The compatibility window's text: a verdict on the compatibility total and the bond
// sentence of the bond distance, joined by a connective.
#include <cstdint>
#include <string>

namespace tavi {

struct CompatibilityText {
  std::string verdict;
  std::string bond;  // opens with its connective
  std::string whole() const { return verdict + bond; }

  bool operator==(const CompatibilityText&) const = default;
};

// The verdict on compatTotal and the bond of syuDistance; a pair of different sexes
// without a bond gets one sentence more.
CompatibilityText compatibilityTextOf(int16_t compatTotal, int16_t syuDistance, bool differentSexes);

}  // namespace tavi

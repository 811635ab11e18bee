/*
 * Maps blood type codes 1 to 4 to texts through one table indexed by code - 1; both conversions
 * leave their output untouched when nothing matches.
 */
#include "core/store/blood_type.h"

#include <array>

namespace tavi {
namespace {

constexpr std::array<std::string_view, 4> kBloodTypeTexts = {"O", "A", "AB", "B"};

}  // namespace

void BloodTypeText(int16_t code, std::string& text) {
  // For example, code 3 reads kBloodTypeTexts[2], "AB".
  if (code >= 1 && code <= 4) text = kBloodTypeTexts[code - 1];
}

void BloodTypeCode(BloodType& code, std::string_view text) {
  for (std::size_t i = 0; i < kBloodTypeTexts.size(); ++i)
    if (text == kBloodTypeTexts[i]) code = static_cast<BloodType>(i + 1);
}

}  // namespace tavi

/*
 * Turns a person's chart codes into the numbers the reading computes with, and a blood type back
 * into letters. A text outside a table never fails: it gives group 0, the number 0 or an empty
 * string.
 */
#include "core/reading/reading_codes.h"

namespace tavi {

TouyouValue touyouValue(std::string_view code) {
  static constexpr std::string_view kCodes = "ABCDEFGHIJK";
  static constexpr int16_t kGroups[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  static constexpr int16_t kPolarities[] = {1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1};
  if (code.size() != 1) return {};
  std::size_t i = kCodes.find(code[0]);
  if (i == std::string_view::npos) return {};
  return {kGroups[i], kPolarities[i]};
}

int16_t syuIndex(std::string_view code) {
  if (code.size() != 2 || code[1] < '1' || code[1] > '9') return 0;
  static constexpr std::string_view kRows = "XYZ";
  std::size_t row = kRows.find(code[0]);
  if (row == std::string_view::npos) return 0;
  // The row times nine plus the digit, so "Y3" is 1 * 9 + 3 = 12. The digit '0' was refused above,
  // so 0 stays the value for no code.
  return static_cast<int16_t>(row * 9 + (code[1] - '0'));
}

int16_t syuDigit(std::string_view code) { return syuIndex(code) == 0 ? 0 : static_cast<int16_t>(code[1] - '0'); }

int16_t seiValue(std::string_view text) {
  for (int16_t n = 1; n <= 12; ++n)
    if (text == std::to_string(n)) return n;
  return 0;
}

std::string bloodLetters(BloodType bloodType) {
  switch (bloodType) {
    case 1: return "O";
    case 2: return "A";
    case 3: return "AB";
    case 4: return "B";
    default: return {};
  }
}

}  // namespace tavi

#pragma once
// Blood type code and text: 1 "O", 2 "A", 3 "AB", 4 "B".
#include <cstdint>
#include <string>
#include <string_view>

#include "core/entry/person_entry.h"

namespace tavi {

// Writes the text of a code; leaves text unchanged for any other code.
void BloodTypeText(int16_t code, std::string& text);

// Writes the code of a text (compared exactly); leaves code unchanged for any other text.
void BloodTypeCode(BloodType& code, std::string_view text);

}  // namespace tavi

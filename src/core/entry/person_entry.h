#pragma once
// One person's entered data, as the entry windows, the store and the data-creation
// window fill it.
#include <cstdint>
#include <string>

#include "core/platform/fixed_text.h"

namespace tavi {

// The codes the store and the tool's JSON hold; 0 until entered.
enum Sex : int16_t { kMale = 1, kFemale = 2 };
enum BloodType : int16_t { kBloodO = 1, kBloodA = 2, kBloodAB = 3, kBloodB = 4 };
enum EldestChild : int16_t { kEldest = 1, kNotEldest = 2 };

struct PersonEntry {
  std::string surname = blankFixedText();     // 20 characters, blank-padded
  std::string givenName = blankFixedText();   // 20 characters, blank-padded
  int16_t birthYear = 0;                      // Western calendar
  std::string birthplace = blankFixedText();  // 20 characters, blank-padded
  int16_t birthMonth = 0;
  int16_t birthDay = 0;
  int16_t birthHour = 0;
  int16_t birthMinute = 0;
  Sex sex{};
  int16_t looks = 0;
  BloodType bloodType{};
  int16_t workSuccess = 0;
  std::string initialCode;  // romaji initial of the surname, names the store table
  EldestChild eldestChild{};
  std::string birthEra{};  // the era the year was typed in ("昭和", "西暦", ...); empty when not known (stored persons)

  bool operator==(const PersonEntry&) const = default;
};

}  // namespace tavi

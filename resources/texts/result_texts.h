#pragma once
// The Japanese texts of the reading and its results, in one place.
#include <string_view>

namespace tavi::texts {

// Experience questions
inline constexpr std::string_view kExperiencePrompt1 = "この男性(1人目)が恋愛経験豊富なら１以上を入力してください。";
inline constexpr std::string_view kExperiencePrompt2 = "この女性(2人目)が恋愛経験豊富なら１以上を入力してください。";
inline constexpr std::string_view kExperienceTitle = "恋愛経験豊富かを入力してね";
inline constexpr std::string_view kExperiencePreset = "0";

// Wavelength marks of the compatibility
inline constexpr std::string_view kSameWavelength = "同波長◎";
inline constexpr std::string_view kOtherWavelength = "別___*";

}  // namespace tavi::texts

#pragma once
// The degree-of-liking sentences, face pictures and aspect phrases of the summary.
#include <cstdint>
#include <string_view>

namespace tavi {

struct ReadingState;

std::string_view LikingGrade(int16_t likingTotal);

// likingText1 from scores12, likingText2 from scores21.
void SetLikingTexts(ReadingState& state);

}  // namespace tavi

#pragma once
// The degree-of-liking sentences, face pictures and aspect phrases of the summary.
#include <cstdint>
#include <string_view>

#include "core/reading/score_set.h"

namespace tavi {

// Sides of the summary: 1 is person 1 about person 2, 2 is person 2 about person 1.
inline constexpr int kSide1 = 1;
inline constexpr int kSide2 = 2;

std::string_view LikingGrade(int16_t likingTotal);

// Key of the face picture for a side ("riga..." for side 1, "rako..." for side 2); any side other than 1 is side 2.
std::string_view facePictureKey(int side, int16_t likingTotal);

struct AspectPhrases {
  std::string_view personality;
  std::string_view looks;
  std::string_view reliance;
  std::string_view values;  // the only phrase that depends on the side
  std::string_view sexual;
  std::string_view conversation;
  std::string_view initiative;
};

AspectPhrases aspectPhrases(const ScoreSet& scores, int side);

}  // namespace tavi

#pragma once
// The degree-of-liking sentences, face pictures and aspect phrases of the summary.
#include <cstdint>
#include <string_view>

#include "core/entry/pair_side.h"
#include "core/entry/person_entry.h"
#include "core/reading/score_set.h"

namespace tavi {

std::string_view LikingGrade(int16_t likingTotal);

// Key of the face picture of what one side feels ("riga..." for the first person's side of
// the summary, "rako..." for the second's).
std::string_view facePictureKey(PairSide side, int16_t likingTotal);

// The same faces chosen by the feeling person's sex: "riga..." for a man, "rako..." for a woman.
std::string_view facePictureKey(Sex sex, int16_t likingTotal);

struct AspectPhrases {
  std::string_view personality;
  std::string_view looks;
  std::string_view reliance;
  std::string_view values;  // the only phrase that depends on the side
  std::string_view sexual;
  std::string_view conversation;
  std::string_view initiative;
};

AspectPhrases aspectPhrases(const ScoreSet& scores, PairSide side);

}  // namespace tavi

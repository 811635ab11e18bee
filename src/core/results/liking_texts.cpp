#include "core/results/liking_texts.h"

#include "core/shell/reading_state.h"

namespace tavi {

std::string_view LikingGrade(int16_t) { return {}; }

void SetLikingTexts(ReadingState& state) {
  state.likingText1 = LikingGrade(state.scores12.likingTotal);
  state.likingText2 = LikingGrade(state.scores21.likingTotal);
}

}  // namespace tavi

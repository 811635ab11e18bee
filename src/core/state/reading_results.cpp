/*
 * Turns a computed reading into the result windows' texts and grid columns. Each function picks
 * one direction's score set, persons and names from the state, hands them to the text or grid
 * builders, and then stores or returns what they give back.
 */
#include "core/state/reading_results.h"

#include <utility>

#include "core/results/liking_texts.h"
#include "core/results/text_composition.h"
#include "core/state/reading_state.h"

namespace tavi {

void SetLikingTexts(ReadingState& state) {
  state.likingText1 = LikingGrade(state.scores12.likingTotal);
  state.likingText2 = LikingGrade(state.scores21.likingTotal);
}

void ComposeFeelingText(ReadingState& state, int direction) {
  if (direction == 1) {
    FeelingText text =
        feelingTextOf(state.scores12, state.person1.sex, state.person2.sex, state.fullName1, state.fullName2);
    state.textP3 = std::move(text.heading);
    state.textP4 = std::move(text.body);
  } else {
    FeelingText text =
        feelingTextOf(state.scores21, state.person2.sex, state.person1.sex, state.fullName2, state.fullName1);
    state.textP1 = std::move(text.heading);
    state.textP2 = std::move(text.body);
  }
}

void ComposeBothFeelingTexts(ReadingState& state) {
  ComposeFeelingText(state, 1);
  ComposeFeelingText(state, 2);
}

CompatibilityText compatibilityTextOf(const ReadingState& state) {
  return compatibilityTextOf(state.compat.compatTotal, state.compat.syuDistance,
                             state.person1.sex != state.person2.sex);
}

void ComposeCompatibilityText(ReadingState& state) {
  CompatibilityText text = compatibilityTextOf(state);
  // whole() is taken before verdict and bond are moved out, because moving them first would leave
  // the whole text without its parts.
  state.compatText = text.whole();
  state.verdictText = std::move(text.verdict);
  state.bondText = std::move(text.bond);
}

std::array<GridValue, 26> detailedGridColumn(const ReadingState& state, int person) {
  if (person == 1)
    return detailedGridColumnOf(
        {state.person1, state.person2, state.scores12, state.chart1, state.likingText1, state.bloodLetters1});
  return detailedGridColumnOf(
      {state.person2, state.person1, state.scores21, state.chart2, state.likingText2, state.bloodLetters2});
}

std::array<GridValue, 10> compatibilityGridColumn(const ReadingState& state) {
  return compatibilityGridColumnOf(state.person1, state.person2, state.compat);
}

}  // namespace tavi

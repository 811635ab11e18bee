#pragma once
// What the result windows show of the reading in the state: the texts composed into
// it and the grids' columns read from it.
#include <array>

#include "core/results/compatibility_text.h"
#include "core/results/result_grids.h"

namespace tavi {

struct ReadingState;

// likingText1 from scores12, likingText2 from scores21.
void SetLikingTexts(ReadingState& state);

// Direction 1 (person 1 about person 2) into textP3/textP4, direction 2 (person 2 about person 1)
// into textP1/textP2; any direction other than 1 is taken as 2.
void ComposeFeelingText(ReadingState& state, int direction);

// Both directions, direction 1 first, as the text window does each time it loads.
void ComposeBothFeelingTexts(ReadingState& state);

// The compatibility window's text of the reading, from compat and the persons' sexes.
CompatibilityText compatibilityTextOf(const ReadingState& state);

// Sets verdictText, bondText and compatText (= verdictText + bondText) to
// compatibilityTextOf(state); composing again gives the same.
void ComposeCompatibilityText(ReadingState& state);

// Column 2 (person 1, with scores12) or 3 (person 2, with scores21) of the detailed grid;
// `person` other than 1 is taken as 2.
std::array<GridValue, 26> detailedGridColumn(const ReadingState& state, int person);

// Column 2 of the compatibility grid.
std::array<GridValue, 10> compatibilityGridColumn(const ReadingState& state);

}  // namespace tavi

#pragma once
// The compatibility window's text: a verdict on compat.compatTotal and the bond sentence of
// compat.syuDistance, joined by a connective.
namespace tavi {

struct ReadingState;

// Sets verdictText, bondText and compatText (= verdictText + bondText); composing again gives the same.
void ComposeCompatibilityText(ReadingState& state);

}  // namespace tavi

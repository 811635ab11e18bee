/*
 * Clears the shared reading record between readings and fills it from a finished Reading.
 */
#include "gui/forms/reading_state.h"

namespace tavi {

void ResetReadingState(ReadingState& state) {
  // Building a fresh record and moving it in gives every field its initialiser's value;
  // returnToMenu is carried over by copying it first.
  ReadingState fresh;
  fresh.returnToMenu = state.returnToMenu;
  state = std::move(fresh);
}

// Only reading fields are copied; returnToMenu, writeFlag, the initials and pickedEntry keep their
// values.
void recordReading(ReadingState& state, const Reading& r) {
  state.person1 = r.person1;
  state.person2 = r.person2;
  state.chart1 = r.chart1;
  state.chart2 = r.chart2;
  state.scores12 = r.scores12;
  state.scores21 = r.scores21;
  state.experienced1 = r.experienced1;
  state.experienced2 = r.experienced2;
  state.seiValue1 = r.seiValue1;
  state.seiValue2 = r.seiValue2;
  state.bloodLetters1 = r.bloodLetters1;
  state.bloodLetters2 = r.bloodLetters2;
  state.fullName1 = r.fullName1;
  state.fullName2 = r.fullName2;
  state.compat = r.compat;
  state.likingText1 = r.likingText1;
  state.likingText2 = r.likingText2;
  // The feelings cross over: textP1/textP2 take feeling21, textP3/textP4 take feeling12.
  state.textP1 = r.feeling21.heading;
  state.textP2 = r.feeling21.body;
  state.textP3 = r.feeling12.heading;
  state.textP4 = r.feeling12.body;
  state.verdictText = r.compatibility.verdict;
  state.bondText = r.compatibility.bond;
  state.compatText = r.compatibility.whole();
}

}  // namespace tavi

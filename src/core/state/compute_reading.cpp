/*
 * Runs a reading over the state. It fills in blood letters, full names and sei values, then asks
 * each person the experience question and scores that person's feelings toward the other from both
 * entries and charts. After that it works out the pair's compatibility from both score sets and
 * sets the liking texts. The order matters: each direction needs its own answer, and
 * ComputeCompatibility reads the sei values and both score sets set earlier.
 */
#include "core/state/compute_reading.h"

#include "core/platform/decimal_text.h"
#include "core/reading/compatibility.h"
#include "core/reading/direction_scores.h"
#include "core/state/reading_results.h"
#include "core/state/reading_state.h"
#include "resources/texts/result_texts.h"

namespace tavi {
namespace {

DirectionInput directionInput(const PersonEntry& s, const ChartRecord& chartS, const PersonEntry& o,
                              const ChartRecord& chartO, bool experienced) {
  DirectionInput in;
  in.sexS = s.sex;
  in.sexO = o.sex;
  in.bloodS = s.bloodType;
  in.bloodO = o.bloodType;
  in.looksO = o.looks;
  in.touyouS = touyouValue(chartS.touyouCode);
  in.touyouO = touyouValue(chartO.touyouCode);
  in.seiS = seiValue(chartS.seiNumber);
  in.seiO = seiValue(chartO.seiNumber);
  in.syuDigitS = syuDigit(chartS.syuCode);
  in.syuDigitO = syuDigit(chartO.syuCode);
  in.experiencedS = experienced;
  return in;
}

bool askExperience(ExperienceQuestions& questions, int person) {
  // Any person number other than 1 gets the second prompt.
  std::string_view prompt = person == 1 ? texts::kExperiencePrompt1 : texts::kExperiencePrompt2;
  return isExperienced(questions.ask(person, prompt, texts::kExperienceTitle, texts::kExperiencePreset));
}

}  // namespace

// Compares leadingNumber's result with 1, so an answer read as 0 or below counts as inexperienced.
bool isExperienced(std::string_view answer) { return leadingNumber(answer) >= 1; }

void ComputeReading(ReadingState& state, ExperienceQuestions& questions) {
  state.bloodLetters1 = bloodLetters(state.person1.bloodType);
  state.bloodLetters2 = bloodLetters(state.person2.bloodType);
  state.fullName1 = fixedText(state.person1.surname) + fixedText(state.person1.givenName);
  state.fullName2 = fixedText(state.person2.surname) + fixedText(state.person2.givenName);
  state.seiValue1 = seiValue(state.chart1.seiNumber);
  state.seiValue2 = seiValue(state.chart2.seiNumber);

  // Person 1's question is asked and that direction scored before person 2 is asked, so the two
  // questions are separated by the first computation.
  state.experienced1 = askExperience(questions, 1);
  state.scores12 =
      computeDirection(directionInput(state.person1, state.chart1, state.person2, state.chart2, state.experienced1));
  state.experienced2 = askExperience(questions, 2);
  state.scores21 =
      computeDirection(directionInput(state.person2, state.chart2, state.person1, state.chart1, state.experienced2));

  // Must follow both directions, because it copies scores12 and scores21 into its input.
  ComputeCompatibility(state);
  SetLikingTexts(state);
}

void ComputeCompatibility(ReadingState& state) {
  CompatibilityInput in;
  in.sex1 = state.person1.sex;
  in.sex2 = state.person2.sex;
  in.blood1 = state.person1.bloodType;
  in.blood2 = state.person2.bloodType;
  in.touyou1 = touyouValue(state.chart1.touyouCode);
  in.touyou2 = touyouValue(state.chart2.touyouCode);
  // Taken from the state as stored, not recomputed from the charts, so it relies on seiValue1 and
  // seiValue2 having been set first.
  in.sei1 = state.seiValue1;
  in.sei2 = state.seiValue2;
  in.syuDigit1 = syuDigit(state.chart1.syuCode);
  in.syuDigit2 = syuDigit(state.chart2.syuCode);
  in.syuIndex1 = syuIndex(state.chart1.syuCode);
  in.syuIndex2 = syuIndex(state.chart2.syuCode);
  in.scores12 = state.scores12;
  in.scores21 = state.scores21;
  state.compat = compatibilityOf(in);
}

}  // namespace tavi

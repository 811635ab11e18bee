/*
 * Turns two charted persons and their experience answers into a Reading. askExperience gathers the
 * answers, scorePair runs computeDirection once per direction and then compatibilityOf, and
 * computeReading copies inputs and scores into the Reading before composeReadingTexts adds its
 * grades and texts.
 */
#include "core/pair/compute_reading.h"

#include "core/platform/decimal_text.h"
#include "core/reading/compatibility.h"
#include "core/reading/direction_scores.h"
#include "core/reading/reading_codes.h"
#include "core/results/liking_texts.h"
#include "resources/texts/result_texts.h"

namespace tavi {
namespace {

// S is the person who feels and O the one felt about, so only O's looks and only S's experience go
// in.
DirectionInput directionInput(const PersonEntry& s, ChartCodes chartS, const PersonEntry& o, ChartCodes chartO,
                              bool experienced) {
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

}  // namespace

bool isExperienced(std::string_view answer) { return leadingNumber(answer) >= 1; }

ExperienceAnswers askExperience(ExperienceQuestions& questions) {
  ExperienceAnswers answers;
  // The first person is always asked before the second; answers.first later becomes experiencedS
  // of the first person's direction only.
  answers.first = isExperienced(
      questions.ask(PairSide::First, texts::kExperiencePrompt1, texts::kExperienceTitle, texts::kExperiencePreset));
  answers.second = isExperienced(
      questions.ask(PairSide::Second, texts::kExperiencePrompt2, texts::kExperienceTitle, texts::kExperiencePreset));
  return answers;
}

PairScores scorePair(const PersonEntry& first, ChartCodes firstChart, const PersonEntry& second, ChartCodes secondChart,
                     ExperienceAnswers answers) {
  PairScores p;
  p.seiValue1 = seiValue(firstChart.seiNumber);
  p.seiValue2 = seiValue(secondChart.seiNumber);
  p.scores12 = computeDirection(directionInput(first, firstChart, second, secondChart, answers.first));
  // The same builder with the persons swapped, so scores21 is the second person about the first
  // and uses answers.second.
  p.scores21 = computeDirection(directionInput(second, secondChart, first, firstChart, answers.second));

  CompatibilityInput in;
  in.sex1 = first.sex;
  in.sex2 = second.sex;
  in.blood1 = first.bloodType;
  in.blood2 = second.bloodType;
  in.touyou1 = touyouValue(firstChart.touyouCode);
  in.touyou2 = touyouValue(secondChart.touyouCode);
  // The sei values computed above are reused rather than derived again from the charts.
  in.sei1 = p.seiValue1;
  in.sei2 = p.seiValue2;
  in.syuDigit1 = syuDigit(firstChart.syuCode);
  in.syuDigit2 = syuDigit(secondChart.syuCode);
  in.syuIndex1 = syuIndex(firstChart.syuCode);
  in.syuIndex2 = syuIndex(secondChart.syuCode);
  // Both direction score sets feed the compatibility, so both directions must be computed before
  // this point.
  in.scores12 = p.scores12;
  in.scores21 = p.scores21;
  p.compat = compatibilityOf(in);
  return p;
}

Reading computeReading(const ChartedPerson& first, const ChartedPerson& second, ExperienceAnswers answers) {
  Reading r;
  r.person1 = first.person;
  r.person2 = second.person;
  r.chart1 = first.chart;
  r.chart2 = second.chart;
  r.experienced1 = answers.first;
  r.experienced2 = answers.second;
  r.bloodLetters1 = bloodLetters(r.person1.bloodType);
  r.bloodLetters2 = bloodLetters(r.person2.bloodType);
  // Surname and given name go through fixedText and are joined with no separator, unlike
  // personName's one-blank join.
  r.fullName1 = fixedText(r.person1.surname) + fixedText(r.person1.givenName);
  r.fullName2 = fixedText(r.person2.surname) + fixedText(r.person2.givenName);

  PairScores p = scorePair(first.person, chartCodesOf(first.chart), second.person, chartCodesOf(second.chart), answers);
  r.seiValue1 = p.seiValue1;
  r.seiValue2 = p.seiValue2;
  r.scores12 = p.scores12;
  r.scores21 = p.scores21;
  // The local scores are not used after this, so the compatibility set is moved out.
  r.compat = std::move(p.compat);
  // The texts are composed last because they read the names, sexes and scores stored in r just
  // above.
  composeReadingTexts(r);
  return r;
}

void composeReadingTexts(Reading& r) {
  r.likingText1 = LikingGrade(r.scores12.likingTotal);
  r.likingText2 = LikingGrade(r.scores21.likingTotal);
  r.feeling12 = feelingTextOf(r.scores12, r.person1.sex, r.person2.sex, r.fullName1, r.fullName2);
  r.feeling21 = feelingTextOf(r.scores21, r.person2.sex, r.person1.sex, r.fullName2, r.fullName1);
  // The last argument is true when the sexes differ and false for two persons of the same sex.
  r.compatibility = compatibilityTextOf(r.compat.compatTotal, r.compat.syuDistance, r.person1.sex != r.person2.sex);
}

}  // namespace tavi

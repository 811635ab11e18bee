#include "core/pair/compute_reading.h"

#include "core/platform/decimal_text.h"
#include "core/reading/compatibility.h"
#include "core/reading/direction_scores.h"
#include "core/reading/reading_codes.h"
#include "core/results/liking_texts.h"
#include "resources/texts/result_texts.h"

namespace tavi {
namespace {

DirectionInput directionInput(const ChartedPerson& s, const ChartedPerson& o, bool experienced) {
  DirectionInput in;
  in.sexS = s.person.sex;
  in.sexO = o.person.sex;
  in.bloodS = s.person.bloodType;
  in.bloodO = o.person.bloodType;
  in.looksO = o.person.looks;
  in.touyouS = touyouValue(s.chart.touyouCode);
  in.touyouO = touyouValue(o.chart.touyouCode);
  in.seiS = seiValue(s.chart.seiNumber);
  in.seiO = seiValue(o.chart.seiNumber);
  in.syuDigitS = syuDigit(s.chart.syuCode);
  in.syuDigitO = syuDigit(o.chart.syuCode);
  in.experiencedS = experienced;
  return in;
}

CompatibilitySet pairCompatibility(const Reading& r) {
  CompatibilityInput in;
  in.sex1 = r.person1.sex;
  in.sex2 = r.person2.sex;
  in.blood1 = r.person1.bloodType;
  in.blood2 = r.person2.bloodType;
  in.touyou1 = touyouValue(r.chart1.touyouCode);
  in.touyou2 = touyouValue(r.chart2.touyouCode);
  in.sei1 = r.seiValue1;
  in.sei2 = r.seiValue2;
  in.syuDigit1 = syuDigit(r.chart1.syuCode);
  in.syuDigit2 = syuDigit(r.chart2.syuCode);
  in.syuIndex1 = syuIndex(r.chart1.syuCode);
  in.syuIndex2 = syuIndex(r.chart2.syuCode);
  in.scores12 = r.scores12;
  in.scores21 = r.scores21;
  return compatibilityOf(in);
}

}  // namespace

bool isExperienced(std::string_view answer) { return leadingNumber(answer) >= 1; }

ExperienceAnswers askExperience(ExperienceQuestions& questions) {
  ExperienceAnswers answers;
  answers.first = isExperienced(
      questions.ask(PairSide::First, texts::kExperiencePrompt1, texts::kExperienceTitle, texts::kExperiencePreset));
  answers.second = isExperienced(
      questions.ask(PairSide::Second, texts::kExperiencePrompt2, texts::kExperienceTitle, texts::kExperiencePreset));
  return answers;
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
  r.fullName1 = fixedText(r.person1.surname) + fixedText(r.person1.givenName);
  r.fullName2 = fixedText(r.person2.surname) + fixedText(r.person2.givenName);
  r.seiValue1 = seiValue(r.chart1.seiNumber);
  r.seiValue2 = seiValue(r.chart2.seiNumber);

  r.scores12 = computeDirection(directionInput(first, second, r.experienced1));
  r.scores21 = computeDirection(directionInput(second, first, r.experienced2));
  r.compat = pairCompatibility(r);
  composeReadingTexts(r);
  return r;
}

void composeReadingTexts(Reading& r) {
  r.likingText1 = LikingGrade(r.scores12.likingTotal);
  r.likingText2 = LikingGrade(r.scores21.likingTotal);
  r.feeling12 = feelingTextOf(r.scores12, r.person1.sex, r.person2.sex, r.fullName1, r.fullName2);
  r.feeling21 = feelingTextOf(r.scores21, r.person2.sex, r.person1.sex, r.fullName2, r.fullName1);
  r.compatibility = compatibilityTextOf(r.compat.compatTotal, r.compat.syuDistance, r.person1.sex != r.person2.sex);
}

}  // namespace tavi

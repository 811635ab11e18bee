#pragma once
// The reading of two persons with their charts, as one value.
#include <string>
#include <string_view>

#include "core/chart/chart_rows.h"
#include "core/entry/pair_side.h"
#include "core/pair/reading.h"

namespace tavi {

// Whether each person is experienced in love: the answers to the two questions a reading asks.
struct ExperienceAnswers {
  bool first = false;
  bool second = false;
};

// Asks whether a person is experienced in love. The windows answer with an input
// box. Returns the text typed (empty for Cancel).
class ExperienceQuestions {
 public:
  virtual ~ExperienceQuestions() = default;
  virtual std::string ask(PairSide person, std::string_view prompt, std::string_view title,
                          std::string_view preset) = 0;
};

// An answer counts as experienced when its leading number is 1 or more.
bool isExperienced(std::string_view answer);

// Asks the first person's question, then the second's.
ExperienceAnswers askExperience(ExperienceQuestions& questions);

// The chart codes a reading computes with.
struct ChartCodes {
  std::string_view seiNumber;
  std::string_view touyouCode;
  std::string_view syuCode;
};

inline ChartCodes chartCodesOf(const ChartRecord& chart) { return {chart.seiNumber, chart.touyouCode, chart.syuCode}; }

// The numbers of a reading, before its texts: both directions and the compatibility.
struct PairScores {
  int16_t seiValue1 = 0;
  int16_t seiValue2 = 0;
  ScoreSet scores12;
  ScoreSet scores21;
  CompatibilitySet compat;
};

// What computeReading computes its numbers with, from each person's entry and chart codes.
PairScores scorePair(const PersonEntry& first, ChartCodes firstChart, const PersonEntry& second, ChartCodes secondChart,
                     ExperienceAnswers answers);

// Both directions (the first person about the second, then the second about the first),
// the compatibility of the pair, the liking grades and the composed texts. Asks nothing.
Reading computeReading(const ChartedPerson& first, const ChartedPerson& second, ExperienceAnswers answers);

// The liking grades and the composed texts of a reading from its persons' sexes, full names,
// scores and compatibility: the last step of computeReading.
void composeReadingTexts(Reading& reading);

}  // namespace tavi

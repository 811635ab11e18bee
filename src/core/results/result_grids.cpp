#include "core/results/result_grids.h"

#include "core/state/reading_state.h"
#include "resources/texts/store_list_texts.h"

namespace tavi {

std::array<GridValue, 26> detailedGridColumn(const ReadingState& state, int person) {
  bool first = person == 1;
  const PersonEntry& own = first ? state.person1 : state.person2;
  const PersonEntry& other = first ? state.person2 : state.person1;
  const ScoreSet& scores = first ? state.scores12 : state.scores21;
  const ChartRecord& chart = first ? state.chart1 : state.chart2;
  return {
      own.surname,
      own.givenName,
      other.surname,
      other.givenName,
      first ? state.likingText1 : state.likingText2,
      scores.likingTotal,
      scores.personalityScore,
      scores.looksScore,
      scores.relianceScore,
      scores.cuteScore,
      scores.valuesScore,
      scores.sexualScore,
      scores.conversationScore,
      scores.initiativeScore,
      own.birthYear,
      own.birthMonth,
      own.birthDay,
      own.birthHour,
      own.birthMinute,
      first ? state.bloodLetters1 : state.bloodLetters2,
      own.looks,
      chart.branchHour,
      chart.branchMinute,
      std::string(own.sex == 1 ? texts::kMaleMark : texts::kFemaleMark),
      own.birthplace,
      std::string(),
  };
}

std::array<GridValue, 10> compatibilityGridColumn(const ReadingState& state) {
  const CompatibilitySet& c = state.compat;
  return {
      state.person1.surname, state.person1.givenName, state.person2.surname, state.person2.givenName, c.compatTotal,
      c.relianceRelation,    c.valuesCompat,          c.initiativeRelation,  c.syuDistance,           c.wavelengthLabel,
  };
}

}  // namespace tavi

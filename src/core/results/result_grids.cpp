/*
 * Builds, row by row, one column of the detailed grid and the value column of the compatibility
 * grid. Each function returns a fixed-size array whose element order is the grid's row order, so
 * rows move only when this order changes. Texts are copied into std::string cells and scores stay
 * int16_t cells.
 */
#include "core/results/result_grids.h"

#include "resources/texts/store_list_texts.h"

namespace tavi {

// Rows: both people's names (own first), the liking text, likingTotal and eight aspect scores, the
// five birth fields, blood letters, looks, the chart's branch hour and minute, the sex mark, and
// birthplace. Row 26 is an empty text. Any sex other than kMale gets texts::kFemaleMark.
std::array<GridValue, 26> detailedGridColumnOf(const DetailedGridSide& side) {
  const PersonEntry& own = side.own;
  const ScoreSet& scores = side.scores;
  return {
      own.surname,
      own.givenName,
      side.other.surname,
      side.other.givenName,
      std::string(side.likingText),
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
      std::string(side.bloodLetters),
      own.looks,
      side.chart.branchHour,
      side.chart.branchMinute,
      std::string(own.sex == kMale ? texts::kMaleMark : texts::kFemaleMark),
      own.birthplace,
      std::string(),
  };
}

// Both people's surnames and given names, then the compatibility set's fields, in the order of the
// row names.
std::array<GridValue, 10> compatibilityGridColumnOf(const PersonEntry& person1, const PersonEntry& person2,
                                                    const CompatibilitySet& c) {
  return {
      person1.surname,    person1.givenName, person2.surname,      person2.givenName, c.compatTotal,
      c.relianceRelation, c.valuesCompat,    c.initiativeRelation, c.syuDistance,     c.wavelengthLabel,
  };
}

}  // namespace tavi

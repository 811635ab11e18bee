#pragma once
// The whole reading of a pair, as one value: the two persons with their charts, what each
// feels about the other, how well they suit, and every text the results show. Computed
// once (computeReading) and only read afterwards: by the result windows, the report and
// the command-line tool.
#include <cstdint>
#include <string>

#include "core/chart/day_record.h"
#include "core/entry/pair_side.h"
#include "core/entry/person_entry.h"
#include "core/reading/score_set.h"
#include "core/results/compatibility_text.h"
#include "core/results/text_composition.h"

namespace tavi {

struct Reading {
  // What it was computed from.
  PersonEntry person1;
  PersonEntry person2;
  ChartRecord chart1;
  ChartRecord chart2;
  bool experienced1 = false;
  bool experienced2 = false;

  // The persons' derived values.
  int16_t seiValue1 = 0;
  int16_t seiValue2 = 0;
  std::string bloodLetters1;  // "O", "A", "AB", "B"
  std::string bloodLetters2;
  std::string fullName1;  // surname + given name, 40 characters
  std::string fullName2;

  // The scores and their grades.
  ScoreSet scores12;  // person 1 about person 2
  ScoreSet scores21;  // person 2 about person 1
  CompatibilitySet compat;
  std::string likingText1;  // the grade of scores12.likingTotal
  std::string likingText2;

  // The texts of the text window and the compatibility window.
  FeelingText feeling12;  // person 1 about person 2
  FeelingText feeling21;  // person 2 about person 1
  CompatibilityText compatibility;

  const PersonEntry& person(PairSide side) const { return side == PairSide::First ? person1 : person2; }
  const ChartRecord& chart(PairSide side) const { return side == PairSide::First ? chart1 : chart2; }
  // What the person on that side feels about the other.
  const ScoreSet& scoresOf(PairSide side) const { return side == PairSide::First ? scores12 : scores21; }
  const std::string& likingTextOf(PairSide side) const { return side == PairSide::First ? likingText1 : likingText2; }
  const std::string& bloodLettersOf(PairSide side) const {
    return side == PairSide::First ? bloodLetters1 : bloodLetters2;
  }
  const FeelingText& feelingOf(PairSide side) const { return side == PairSide::First ? feeling12 : feeling21; }

  bool operator==(const Reading&) const = default;
};

}  // namespace tavi

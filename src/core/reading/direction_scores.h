#pragma once
// What the subject S feels about the object O: one direction of a reading.
#include <cstdint>

#include "core/entry/person_entry.h"
#include "core/reading/reading_codes.h"
#include "core/reading/score_set.h"

namespace tavi {

struct DirectionInput {
  Sex sexS{}, sexO{};
  BloodType bloodS{}, bloodO{};
  int16_t looksO = 0;
  TouyouValue touyouS, touyouO;
  int16_t seiS = 0, seiO = 0;  // sign values 1..12
  int16_t syuDigitS = 0, syuDigitO = 0;
  bool experiencedS = false;
};

ScoreSet computeDirection(const DirectionInput& in);

}  // namespace tavi

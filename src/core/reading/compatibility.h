#pragma once
// The compatibility of the pair, symmetric in the two persons.
#include <cstdint>
#include <string_view>

#include "core/entry/person_entry.h"
#include "core/reading/reading_codes.h"
#include "core/reading/score_set.h"

namespace tavi {

struct CompatibilityInput {
  Sex sex1{}, sex2{};
  BloodType blood1{}, blood2{};
  TouyouValue touyou1, touyou2;
  int16_t sei1 = 0, sei2 = 0;
  int16_t syuDigit1 = 0, syuDigit2 = 0;
  int16_t syuIndex1 = 0, syuIndex2 = 0;
  ScoreSet scores12, scores21;  // reliance and initiative of both directions
};

CompatibilitySet compatibilityOf(const CompatibilityInput& in);

}  // namespace tavi

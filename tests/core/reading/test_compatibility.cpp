/*
 * Checks compatibilityOf, which turns the per-person values of two persons and their two direction
 * score sets into a CompatibilitySet. A worked example fixes every part, and the other tests vary
 * one input at a time from it. The four parts add up to the total: 10 - 8 + 30 - 20 = 12.
 */
#include "core/reading/compatibility.h"

#include <gtest/gtest.h>

#include "core/entry/person_entry.h"

namespace tavi {
namespace {

// The intermediate values of the worked example: male and female, A and A,
// polarities +1/-1, groups 2/5, signs 7/3, digits 8/2, scores12 relying without
// leading, no leader; codes "Y4" and "X1".
CompatibilityInput workedExample() {
  CompatibilityInput in;
  in.sex1 = kMale;
  in.sex2 = kFemale;
  in.blood1 = in.blood2 = kBloodA;
  // Each touyou value is a group and a polarity.
  in.touyou1 = {2, 1};
  in.touyou2 = {5, -1};
  in.sei1 = 7;
  in.sei2 = 3;
  in.syuDigit1 = 8;
  in.syuDigit2 = 2;
  // Y4 is index 13 and X1 is index 1, so their bond distance is 12.
  in.syuIndex1 = syuIndex("Y4");
  in.syuIndex2 = syuIndex("X1");
  in.scores12.relianceScore = 50;
  in.scores12.initiativeScore = 5;
  in.scores21.relianceScore = 0;
  in.scores21.initiativeScore = 5;
  return in;
}

TEST(ComputeCompatibility, WorkedExample) {
  CompatibilitySet c = compatibilityOf(workedExample());
  EXPECT_EQ(c.bloodCompat, 10);
  EXPECT_EQ(c.relianceRelation, -8);
  EXPECT_EQ(c.valuesCompat, 30);
  EXPECT_EQ(c.initiativeRelation, -20);
  EXPECT_EQ(c.compatTotal, 12);
  EXPECT_EQ(c.syuDistance, 12);
  EXPECT_EQ(c.wavelengthLabel, "別___*");
}

// The distances fit min(d, 27 - d) over indices 1 to 27. For example, X5 and Z5 are 5 and 23, so d
// is 18 and the distance 9; X1 and Y6 are 1 and 15, so d is 14 and the distance 13. Of these
// cases, only distances 0 and 9 give the same-wavelength label.
TEST(ComputeCompatibility, BondDistanceAndWavelength) {
  struct Case {
    const char *code1, *code2;
    int16_t distance;
    const char* label;
  } cases[] = {
      {"X3", "X3", 0, "同波長◎"}, {"X5", "Z5", 9, "同波長◎"}, {"Z5", "X5", 9, "同波長◎"}, {"X1", "Z9", 1, "別___*"},
      {"X3", "Y3", 9, "同波長◎"}, {"X1", "Y6", 13, "別___*"}, {"X1", "Y5", 13, "別___*"},
  };
  for (const Case& c : cases) {
    CompatibilityInput in = workedExample();
    in.syuIndex1 = syuIndex(c.code1);
    in.syuIndex2 = syuIndex(c.code2);
    CompatibilitySet r = compatibilityOf(in);
    EXPECT_EQ(r.syuDistance, c.distance) << c.code1 << c.code2;
    EXPECT_EQ(r.wavelengthLabel, c.label) << c.code1 << c.code2;
  }
}

// With equal reliance on both sides, the bonus of 20 is added once, not once per side.
TEST(ComputeCompatibility, RelationBonusesAreSingleAndStrict) {
  CompatibilityInput in = workedExample();
  in.scores12 = {};
  in.scores21 = {};
  in.scores12.relianceScore = in.scores21.relianceScore = 10;
  in.scores12.initiativeScore = in.scores21.initiativeScore = 8;
  EXPECT_EQ(compatibilityOf(in).relianceRelation, -28 + 20);  // not +40

  in.scores12.relianceScore = 9;
  in.scores12.initiativeScore = 30;
  in.scores21 = in.scores12;
  EXPECT_EQ(compatibilityOf(in).initiativeRelation, -20);  // reliance 9 is not below 9
  in.scores21.relianceScore = 8;
  // Lowering the second direction's reliance to 8 adds the bonus, bringing -20 to 0.
  EXPECT_EQ(compatibilityOf(in).initiativeRelation, 0);
}

TEST(ComputeCompatibility, SymmetryOfTheMixedTablesAndNotOfTheSameSexSignTable) {
  CompatibilityInput in = workedExample();
  CompatibilityInput swapped = in;
  std::swap(swapped.touyou1, swapped.touyou2);
  std::swap(swapped.sei1, swapped.sei2);
  std::swap(swapped.syuDigit1, swapped.syuDigit2);
  std::swap(swapped.syuIndex1, swapped.syuIndex2);
  // Swapping every per-person value except sex leaves a male-female result unchanged.
  EXPECT_EQ(compatibilityOf(in), compatibilityOf(swapped));

  in.sex2 = kMale;
  in.sei1 = 2;
  in.sei2 = 1;
  // Between two males, signs 2 and 1 give 5, but 1 and 2 give -10.
  EXPECT_EQ(compatibilityOf(in).valuesCompat, 5);
  std::swap(in.sei1, in.sei2);
  EXPECT_EQ(compatibilityOf(in).valuesCompat, -10);
}

TEST(ComputeCompatibility, BloodAndPolarityParts) {
  CompatibilityInput in = workedExample();
  in.blood2 = kBloodO;
  EXPECT_EQ(compatibilityOf(in).bloodCompat, 0);
  in.touyou2.polarity = 1;  // equal polarities: -2, k 3: -30, plus the reliance bonus
  EXPECT_EQ(compatibilityOf(in).relianceRelation, -32 + 20);
}

}  // namespace
}  // namespace tavi

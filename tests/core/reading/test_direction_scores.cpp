/*
 * Checks computeDirection, which scores how a subject S feels toward another person O and returns
 * a ScoreSet. The worked example fixes each part. The liking total is the sum 12 + 50 + 10 + 50 +
 * 20 + 10 - 30 + 90 = 212, and the personality score is that total without looks, 212 - 90 = 122.
 * The other tests change one input at a time from it.
 */
#include "core/reading/direction_scores.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

// The worked example: S male, sign 4, A; O female, looks 4, B; polarities +1/-1,
// groups 3/2, signs 4/7, syu digits 2/8, S not experienced.
DirectionInput workedExample() {
  DirectionInput in;
  in.sexS = kMale;
  in.sexO = kFemale;
  in.bloodS = kBloodA;
  in.bloodO = kBloodB;
  in.looksO = 4;
  in.touyouS = {3, 1};
  in.touyouO = {2, -1};
  in.seiS = 4;
  in.seiO = 7;
  in.syuDigitS = 2;
  in.syuDigitO = 8;
  return in;
}

TEST(ComputeDirection, WorkedExample) {
  ScoreSet s = computeDirection(workedExample());
  EXPECT_EQ(s.bloodScore, 12);
  EXPECT_EQ(s.touyouStep, 1);
  EXPECT_EQ(s.relianceScore, 50);
  EXPECT_EQ(s.cuteScore, 10);
  // The sign step is O's sign minus S's, 7 - 4 = 3, while the touyou step is S's group minus O's,
  // 3 - 2 = 1.
  EXPECT_EQ(s.seiStep, 3);
  EXPECT_EQ(s.sexualScore, 50);
  EXPECT_EQ(s.conversationScore, 20);
  EXPECT_EQ(s.valuesScore, 10);
  EXPECT_EQ(s.initiativeScore, -30);
  EXPECT_EQ(s.looksScore, 90);
  EXPECT_EQ(s.likingTotal, 212);
  EXPECT_EQ(s.personalityScore, 122);
  EXPECT_EQ(s.objectLooks, 4);
}

// Two O types or two AB types give -2; O with AB and A with B give 12 in either order; the other
// listed pairs give 10.
TEST(ComputeDirection, BloodPairs) {
  struct Case {
    BloodType s, o;
    int16_t score;
  } cases[] = {{kBloodO, kBloodO, -2}, {kBloodAB, kBloodAB, -2}, {kBloodO, kBloodAB, 12}, {kBloodAB, kBloodO, 12},
               {kBloodA, kBloodB, 12}, {kBloodO, kBloodA, 10},   {kBloodA, kBloodAB, 10}, {kBloodB, kBloodO, 10}};
  for (const Case& c : cases) {
    DirectionInput in = workedExample();
    in.bloodS = c.s;
    in.bloodO = c.o;
    EXPECT_EQ(computeDirection(in).bloodScore, c.score) << c.s << "," << c.o;
  }
}

TEST(ComputeDirection, TouyouStepsAndPolarityAdditions) {
  DirectionInput in = workedExample();
  in.touyouS = {1, -1};
  in.touyouO = {4, 1};  // step 1 - 4 = -3 -> 2; S -1 with O +1 adds 10 to reliance
  ScoreSet s = computeDirection(in);
  EXPECT_EQ(s.touyouStep, 2);
  // Only -1 for S with +1 for O adds 10; the second case, with equal polarities, keeps -15.
  EXPECT_EQ(s.relianceScore, -15 + 10);
  EXPECT_EQ(s.cuteScore, 3);
  in.touyouS = {5, 1};
  in.touyouO = {1, 1};  // step 4, equal polarities
  s = computeDirection(in);
  EXPECT_EQ(s.touyouStep, 4);
  EXPECT_EQ(s.relianceScore, -15);
  EXPECT_EQ(s.cuteScore, 8);
}

TEST(ComputeDirection, ValuesBonusNeedsRelianceAboveFive) {
  DirectionInput in = workedExample();
  in.touyouS = {2, 1};
  in.touyouO = {2, -1};  // step 0: reliance 0; no bonus
  // Step 3 scores -40 on its own; reliance above 5 adds the bonus of 50, giving 10.
  EXPECT_EQ(computeDirection(in).valuesScore, -40);
  in.touyouS = {2, -1};
  in.touyouO = {2, 1};  // reliance 0 + 10 = 10 > 5: bonus
  EXPECT_EQ(computeDirection(in).valuesScore, 10);
}

TEST(ComputeDirection, ExperiencedSubjectHalvesPositiveValuesToEven) {
  DirectionInput in = workedExample();
  in.experiencedS = true;
  struct Case {
    int16_t seiO, values;
  } cases[] = {
      {4 + 9, 65},   // step 9: 130 -> 65
      {4 + 1, 10},   // step 1: 20 -> 10
      {4 + 3, 5},    // step 3 with the bonus: 10 -> 5
      {4 + 5, -10},  // negative: never halved
      {4 + 0, 0},
  };
  for (const Case& c : cases) {
    // Values above 12 wrap back to 1..12, so 13 becomes 1.
    in.seiO = static_cast<int16_t>(c.seiO > 12 ? c.seiO - 12 : c.seiO);
    EXPECT_EQ(computeDirection(in).valuesScore, c.values) << c.seiO;
  }
}

TEST(ComputeDirection, SameSexUsesItsOwnTableWithoutBonusHalvingOrLooks) {
  DirectionInput in = workedExample();
  in.sexO = kMale;
  in.experiencedS = true;
  ScoreSet s = computeDirection(in);
  // Between two males the sign step is still 3, but the sexual and looks scores are 0 and values
  // come from their own table without the bonus.
  EXPECT_EQ(s.seiStep, 3);
  EXPECT_EQ(s.sexualScore, 0);
  EXPECT_EQ(s.conversationScore, 20);
  EXPECT_EQ(s.valuesScore, -30);
  EXPECT_EQ(s.looksScore, 0);
  in.seiO = 6;  // step 2: 50, not halved
  EXPECT_EQ(computeDirection(in).valuesScore, 50);
}

TEST(ComputeDirection, LooksAreWholeProducts) {
  struct Case {
    Sex sexS;
    int16_t seiS, looksO, looks;
  } cases[] = {
      {kMale, 4, 5, 180}, {kMale, 4, 4, 90},    {kMale, 3, 4, 75}, {kFemale, 3, 1, -40},  {kFemale, 2, 2, -24},
      {kMale, 2, 2, -36}, {kFemale, 1, 5, 100}, {kMale, 1, 3, 0},  {kFemale, 12, 5, 120}, {kMale, 0, 1, -72},
  };
  for (const Case& c : cases) {
    DirectionInput in = workedExample();
    in.sexS = c.sexS;
    in.sexO = c.sexS == kMale ? kFemale : kMale;
    in.seiS = c.seiS;
    in.looksO = c.looksO;
    ScoreSet s = computeDirection(in);
    EXPECT_EQ(s.looksScore, c.looks) << c.sexS << " " << c.seiS << " " << c.looksO;
    // In every case, personality is the liking total minus looks.
    EXPECT_EQ(s.personalityScore, s.likingTotal - s.looksScore);
  }
}

TEST(ComputeDirection, SignAndSyuStepsWrapOnce) {
  DirectionInput in = workedExample();
  in.seiS = 12;
  in.seiO = 1;
  // Negative steps wrap by 12: 1 - 12 + 12 = 1, while 12 - 1 stays 11.
  EXPECT_EQ(computeDirection(in).seiStep, 1);
  in.seiS = 1;
  in.seiO = 12;
  EXPECT_EQ(computeDirection(in).seiStep, 11);
  in.syuDigitS = 9;
  in.syuDigitO = 1;  // 1 - 9 + 9 = 1
  EXPECT_EQ(computeDirection(in).initiativeScore, 5);
  in.syuDigitS = 3;
  in.syuDigitO = 6;  // step 3
  // A syu step of 3, from 6 - 3, scores 50 for initiative.
  EXPECT_EQ(computeDirection(in).initiativeScore, 50);
}

}  // namespace
}  // namespace tavi

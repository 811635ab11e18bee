/*
 * Computes how one subject feels about one object. The blood, touyou, sign and syu codes pick
 * table entries that become the parts of likingTotal. The sexual part, the looks part and some
 * value adjustments apply only to a pair of different sexes. personalityScore is the same total
 * without looks.
 */
#include "core/reading/direction_scores.h"

#include <array>

#include "core/platform/decimal_text.h"

namespace tavi {
namespace {

constexpr std::array<int16_t, 5> kTouyouReliance = {0, 50, -15, 50, -15};
constexpr std::array<int16_t, 5> kTouyouCute = {0, 0, 3, 0, 8};

constexpr std::array<int16_t, 12> kSexualMixed = {1, 120, 1, 50, 1, 30, 1, 50, 1, 40, 20, 1};
constexpr std::array<int16_t, 12> kConversationMixed = {0, 0, 50, 20, 15, 0, 20, 0, 0, 30, 30, 5};
constexpr std::array<int16_t, 12> kValuesMixed = {0, 20, 120, -40, 100, -10, 100, 20, 0, 130, -10, -5};
constexpr std::array<int16_t, 12> kConversationSame = {10, 30, 5, 20, 5, 15, 10, 0, 10, 20, 30, 5};
constexpr std::array<int16_t, 12> kValuesSame = {10, 20, 50, -30, 0, -10, 5, 20, 10, -10, 20, 5};

constexpr std::array<int16_t, 9> kInitiative = {10, 5, -15, 50, -15, 15, -30, 25, 30};

int16_t bloodScore(BloodType s, BloodType o) {
  if (s == o) return -2;
  // Equal types give -2, types two apart in either direction give 12, and any other pair gives 10.
  return (s - o == 2 || o - s == 2) ? 12 : 10;
}

int16_t looksBase(int16_t grade) {
  switch (grade) {
    case 5: return 50;
    case 4: return 25;
    case 3: return 0;
    case 2: return -10;
    case 1: return -20;
    default: return 0;
  }
}

// base x parity factor (1 for an odd sign, 1.2 for an even one) x sex factor
// (3 for a male subject, else 2); exact in integers since every base is a multiple of 5.
int16_t looksScore(int16_t looksO, int16_t seiS, Sex sexS) {
  int base = looksBase(looksO);
  int sexFactor = sexS == kMale ? 3 : 2;
  int parityFifths = seiS % 2 != 0 ? 5 : 6;
  // Grade 4 for a male subject of even sign gives 25 * 6 * 3 / 5 = 90, and 75 for an odd sign.
  // Grade 1 for a female subject of odd sign gives -20 * 5 * 2 / 5 = -40.
  return static_cast<int16_t>(base * parityFifths * sexFactor / 5);
}

}  // namespace

ScoreSet computeDirection(const DirectionInput& in) {
  ScoreSet s;
  s.objectLooks = in.looksO;
  s.bloodScore = bloodScore(in.bloodS, in.bloodO);

  int16_t cuteAdd = 0, relianceAdd = 0;
  if (in.touyouS.polarity == 1 && in.touyouO.polarity == -1) cuteAdd = 10;
  if (in.touyouS.polarity == -1 && in.touyouO.polarity == 1) relianceAdd = 10;
  s.touyouStep = reduceStep(in.touyouS.group - in.touyouO.group, 5);
  s.relianceScore = static_cast<int16_t>(tableAt(kTouyouReliance, s.touyouStep) + relianceAdd);
  s.cuteScore = static_cast<int16_t>(tableAt(kTouyouCute, s.touyouStep) + cuteAdd);

  s.seiStep = reduceStep(in.seiO - in.seiS, 12);
  const bool sameSex = in.sexS == in.sexO;
  if (!sameSex) {
    s.sexualScore = tableAt(kSexualMixed, s.seiStep);
    s.conversationScore = tableAt(kConversationMixed, s.seiStep);
    s.valuesScore = tableAt(kValuesMixed, s.seiStep);
    // This uses relianceScore as set above, so that step must come first.
    if (s.relianceScore > 5 && s.seiStep == 3) s.valuesScore = static_cast<int16_t>(s.valuesScore + 50);
    // The halving follows the +50, so it halves that bonus as well; halves round to even, so 25
    // gives 12 and 15 gives 8.
    if (s.valuesScore > 0 && in.experiencedS) s.valuesScore = static_cast<int16_t>(roundHalfEven(s.valuesScore / 2.0));
  } else {
    s.conversationScore = tableAt(kConversationSame, s.seiStep);
    s.valuesScore = tableAt(kValuesSame, s.seiStep);
  }

  s.initiativeScore = tableAt(kInitiative, reduceStep(in.syuDigitO - in.syuDigitS, 9));

  if (sameSex) {
    // The same-sex branch above never sets sexualScore, so it is zeroed here along with looks.
    s.sexualScore = 0;
    s.looksScore = 0;
  } else {
    s.looksScore = looksScore(in.looksO, in.seiS, in.sexS);
  }

  s.likingTotal = static_cast<int16_t>(s.bloodScore + s.cuteScore + s.relianceScore + s.sexualScore +
                                       s.conversationScore + s.valuesScore + s.initiativeScore + s.looksScore);
  // Same sex gives looks 0, so there personality equals liking.
  s.personalityScore = static_cast<int16_t>(s.likingTotal - s.looksScore);
  return s;
}

}  // namespace tavi

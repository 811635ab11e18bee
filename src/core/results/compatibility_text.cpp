/*
 * Builds the compatibility text by banding the compatibility total into a verdict and the bond
 * distance into a bond sentence; the tones of the two bands pick the connective that opens the
 * bond.
 */
#include "core/results/compatibility_text.h"

#include <array>

#include "core/results/bands.h"
#include "core/results/text_composition.h"
#include "resources/texts/result_texts.h"

namespace tavi {
namespace {

// Verdicts: below 0 (bad), 0 to 9, 10 to 49, 50 or more.
constexpr std::array<int, 3> kVerdictBounds = {0, 10, 50};
constexpr std::array<int16_t, 4> kVerdictTones = {kNegativeTone, kPositiveTone, kPositiveTone, kPositiveTone};

// Bonds by syuDistance: 0 to 6, 7 to 9, 10 to 13.
constexpr std::array<int, 2> kBondBounds = {7, 10};
constexpr std::array<int16_t, 3> kBondTones = {kPositiveTone, kNegativeTone, kNegativeTone};
constexpr std::size_t kNoBond = 2;

}  // namespace

CompatibilityText compatibilityTextOf(int16_t compatTotal, int16_t syuDistance, bool differentSexes) {
  const std::size_t verdict = bandIndex(compatTotal, kVerdictBounds);
  const std::size_t bond = bandIndex(syuDistance, kBondBounds);

  CompatibilityText text;
  text.verdict = texts::kVerdicts[verdict];
  // A total of 12 is verdict band 2 (positive tone) and a distance of 11 is bond band 2 (negative
  // tone); the two tones choose the connective.
  text.bond = ChooseConnective(kVerdictTones[verdict], kBondTones[bond]);
  text.bond += texts::kBondSentences[bond];
  if (bond == kNoBond && differentSexes) text.bond += texts::kBondExtraSentence;
  return text;
}

}  // namespace tavi

/*
 * Computes the compatibility of a pair from both persons' codes and the two direction score sets.
 * Four table parts, two of them raised by 20 when a direction relies or leads alone, are summed
 * into compatTotal. The distance of the two syu indices is folded so that for indices 0 to 26 it
 * never passes 13.
 */
#include "core/reading/compatibility.h"

#include <array>

#include "resources/texts/result_texts.h"

namespace tavi {
namespace {

constexpr std::array<int16_t, 5> kGroupPart = {0, 30, -30, -30, 30};
constexpr std::array<int16_t, 12> kValuesMixed = {20, -10, 25, -15, 30, -10, 25, -10, 30, -15, 25, -10};
constexpr std::array<int16_t, 12> kValuesSame = {10, 5, 25, -15, 10, -10, 0, -10, 20, -15, 25, -10};
constexpr std::array<int16_t, 9> kSyuBase = {20, 10, -5, -20, -10, -10, -20, -5, 10};

// A score of exactly 9 counts as neither relying nor leading.
bool reliesWithoutLeading(const ScoreSet& s) { return s.relianceScore > 9 && s.initiativeScore < 9; }
bool leadsWithoutRelying(const ScoreSet& s) { return s.relianceScore < 9 && s.initiativeScore > 9; }

}  // namespace

CompatibilitySet compatibilityOf(const CompatibilityInput& in) {
  CompatibilitySet c;
  c.bloodCompat = in.blood1 == in.blood2 ? 10 : 0;

  int polarityPart = in.touyou1.polarity == in.touyou2.polarity ? -2 : 2;
  int touyouBase = polarityPart + tableAt(kGroupPart, reduceStep(in.touyou2.group - in.touyou1.group, 5));

  int16_t signStep = reduceStep(in.sei1 - in.sei2, 12);
  c.valuesCompat = in.sex1 == in.sex2 ? tableAt(kValuesSame, signStep) : tableAt(kValuesMixed, signStep);

  int syuBase = tableAt(kSyuBase, reduceStep(in.syuDigit1 - in.syuDigit2, 9));

  bool relies = reliesWithoutLeading(in.scores12) || reliesWithoutLeading(in.scores21);
  bool leads = leadsWithoutRelying(in.scores21) || leadsWithoutRelying(in.scores12);
  c.relianceRelation = static_cast<int16_t>(touyouBase + (relies ? 20 : 0));
  c.initiativeRelation = static_cast<int16_t>(syuBase + (leads ? 20 : 0));
  c.compatTotal = static_cast<int16_t>(c.bloodCompat + c.relianceRelation + c.valuesCompat + c.initiativeRelation);

  int d = in.syuIndex1 - in.syuIndex2;
  if (d < 0) d += 27;
  // Indices 2 and 25 give -23 + 27 = 4. Indices 20 and 2 give 18, which folds to 9, and that earns
  // the same-wavelength label.
  if (d > 13) d = 27 - d;
  c.syuDistance = static_cast<int16_t>(d);
  c.wavelengthLabel = std::string(d == 0 || d == 9 ? texts::kSameWavelength : texts::kOtherWavelength);
  return c;
}

}  // namespace tavi

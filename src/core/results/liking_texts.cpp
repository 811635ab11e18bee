/*
 * Turns a liking total and a direction's scores into the grade, the face picture key and the
 * aspect phrases the windows and report show. Each choice is a bandIndex lookup with its own
 * bounds table, and the side of the pair picks between two face sets and two value-phrase sets.
 */
#include "core/results/liking_texts.h"

#include <array>

#include "core/results/bands.h"
#include "resources/texts/result_texts.h"

namespace tavi {
namespace {

// A liking total of 75 falls in grade band 2, and a total of -1 in band 0.
constexpr std::array<int, 4> kLikingBounds = {0, 50, 100, 150};

// The face pictures use three bounds: 0 to 99 all get the plain face.
constexpr std::array<int, 3> kFaceBounds = {0, 100, 150};
// Keys are indexed by face band: a total of 120 is band 2, the third key.
constexpr std::array<std::string_view, 4> kFacesSide1 = {"rigaAngry", "rigaKihon", "rigaLough", "rigaBigMouth"};
constexpr std::array<std::string_view, 4> kFacesSide2 = {"rakoAngry", "rakoKihon", "rakoLough", "rakoBigMouth"};

constexpr std::array<int, 3> kPersonalityBounds = {0, 20, 70};
constexpr std::array<int, 3> kLooksBounds = {0, 30, 100};
constexpr std::array<int, 3> kAspectBounds = {0, 20, 50};  // reliance, values, sexual, conversation, initiative

std::string_view phrase(int16_t value, const std::array<int, 3>& bounds, const std::array<std::string_view, 4>& texts) {
  return texts[bandIndex(value, bounds)];
}

}  // namespace

std::string_view LikingGrade(int16_t likingTotal) {
  return texts::kLikingGrades[bandIndex(likingTotal, kLikingBounds)];
}

std::string_view facePictureKey(PairSide side, int16_t likingTotal) {
  const auto& faces = side == PairSide::First ? kFacesSide1 : kFacesSide2;
  return faces[bandIndex(likingTotal, kFaceBounds)];
}

std::string_view facePictureKey(Sex sex, int16_t likingTotal) {
  // A female subject takes the second side's faces; any other sex takes the first side's.
  return facePictureKey(sex == kFemale ? PairSide::Second : PairSide::First, likingTotal);
}

AspectPhrases aspectPhrases(const ScoreSet& scores, PairSide side) {
  const auto& values = side == PairSide::First ? texts::kValuesPhrasesSide1 : texts::kValuesPhrasesSide2;
  AspectPhrases p;
  p.personality = phrase(scores.personalityScore, kPersonalityBounds, texts::kPersonalityPhrases);
  p.looks = phrase(scores.looksScore, kLooksBounds, texts::kLooksPhrases);
  p.reliance = phrase(scores.relianceScore, kAspectBounds, texts::kReliancePhrases);
  // Only the values phrases differ by side; the other aspects share one table.
  p.values = phrase(scores.valuesScore, kAspectBounds, values);
  p.sexual = phrase(scores.sexualScore, kAspectBounds, texts::kSexualPhrases);
  p.conversation = phrase(scores.conversationScore, kAspectBounds, texts::kConversationPhrases);
  p.initiative = phrase(scores.initiativeScore, kAspectBounds, texts::kInitiativePhrases);
  return p;
}

}  // namespace tavi

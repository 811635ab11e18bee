#pragma once
// The prose of the text window: for each direction a heading and a body telling the subject
// how they feel about the object, built from fixed fragments joined by connectives.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/entry/person_entry.h"
#include "core/reading/score_set.h"

namespace tavi {

// Sentence tones: the tone a sentence opens or closes in; kNoTone before the first sentence.
inline constexpr int16_t kNoTone = 0;
inline constexpr int16_t kPositiveTone = 11;
inline constexpr int16_t kNegativeTone = 12;

// "そして、" for equal tones, "しかし、" for tones one apart, otherwise empty (after kNoTone).
std::string_view ChooseConnective(int16_t previousTone, int16_t currentTone);

struct FeelingText {
  std::string heading;
  std::string body;

  bool operator==(const FeelingText&) const = default;
};

// One direction: what the subject feels about the object, from the subject's scores and both sexes.
// The full names are used as given (40 characters with their blanks).
FeelingText feelingTextOf(const ScoreSet& subjectScores, Sex subjectSex, Sex objectSex,
                          std::string_view subjectFullName, std::string_view objectFullName);

}  // namespace tavi

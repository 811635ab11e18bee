/*
 * Writes one direction of the text window: a heading naming subject and object, and a body built
 * by BodyWriter from two constant rule tables. The feeling sentences are picked by the subject's
 * seiStep and the object's looks. The relation sentences are picked by touyouStep and then the
 * band of initiativeScore. Each Sentence lists parts (fragment labels, the object's pronoun or
 * noun) that are turned into text and joined by ChooseConnective. That call compares the previous
 * sentence's closing tone with the next one's opening tone, so feeling sentences must be added
 * before relation sentences.
 */
#include "core/results/text_composition.h"

#include <array>
#include <utility>

#include "core/entry/person_entry.h"
#include "core/results/bands.h"
#include "resources/texts/result_texts.h"

namespace tavi {
namespace {

using enum texts::Fragment;

// A part of a sentence: a fragment label (1 to 72), the object's pronoun or the object's noun.
// kEnd closes a shorter list.
enum Part : uint8_t { kEnd = 0, kPro = 100, kNoun = 101 };
// The longest rules (the stems of touyouStep 2 and 4) fill all nine parts. Shorter lists end where
// the zero-filled remainder reads as kEnd.
constexpr int kMaxParts = 9;

// Short names so the tables below stay readable.
constexpr int16_t kPos = kPositiveTone;
constexpr int16_t kNeg = kNegativeTone;

// A value-initialised Sentence ({}) has every part kEnd, so it is empty and BodyWriter::add skips
// it.
struct Sentence {
  int16_t opening = kNoTone;
  int16_t closing = kNoTone;
  std::array<uint8_t, kMaxParts> parts{};

  constexpr bool empty() const { return parts[0] == kEnd; }
};

// The first half of the body, by the subject's seiStep.
struct FeelingRules {
  Sentence lowLooksOther;   // objectLooks below 3, subject not female
  Sentence lowLooksFemale;  // objectLooks below 3, subject female
  Sentence first;           // objectLooks 3 or more
  Sentence second;          // objectLooks 4 or more, after the first
};

// Indexed by seiStep 0 to 11. Example, seiStep 2 with objectLooks 4: first is {T17, pro, T18, pro,
// T19} and second is {pro, T20}. The first gets no connective (nothing before it), and the second
// gets kConnectiveAnd because positive closes and positive opens.
constexpr std::array<FeelingRules, 12> kFeelingRules = {{
    {{kNeg, kPos, {kPro, T01, kPro, T02}},  // seiStep 0
     {kNeg, kPos, {kPro, T03, kPro, T04}},
     {kNeg, kPos, {T05, kPro, T06}},
     {kPos, kPos, {kPro, T07}}},
    {{kPos, kNeg, {kPro, T08}},  // 1
     {kPos, kNeg, {kPro, T09, kPro, T10}},
     {kPos, kPos, {T11, kPro, T12, kPro, T13}},
     {kPos, kPos, {kPro, T14}}},
    {{kPos, kPos, {kPro, T15}},  // 2
     {kPos, kPos, {kPro, T16}},
     {kPos, kPos, {T17, kPro, T18, kPro, T19}},
     {kPos, kPos, {kPro, T20}}},
    {{kNeg, kNeg, {kPro, T08}},  // 3
     {kPos, kNeg, {kPro, T09, kPro, T10}},
     {kPos, kNeg, {T21, kPro, T22}},
     {kPos, kPos, {kPro, T14}}},
    {{kPos, kPos, {kPro, T23, kPro, T24}},  // 4
     {kPos, kPos, {kPro, T25, kPro, T24}},
     {kPos, kPos, {T26, kPro, T27}},
     {kPos, kPos, {kPro, T28}}},
    {{kNeg, kPos, {kPro, T29, kPro, T30}},  // 5: one low-looks row for both sexes
     {kNeg, kPos, {kPro, T29, kPro, T30}},
     {kPos, kPos, {T05, kPro, T31}},
     {kPos, kPos, {kPro, T14}}},
    {{kPos, kPos, {kPro, T32, kPro, T24}},  // 6
     {kPos, kPos, {kPro, T33, kPro, T24}},
     {kPos, kPos, {T34, kPro, T35}},
     {kPos, kPos, {kPro, T28}}},
    {{kNeg, kNeg, {kPro, T08}},  // 7
     {kPos, kNeg, {kPro, T09, kPro, T10}},
     {kPos, kNeg, {T11, kPro, T36}},
     {kPos, kPos, {kPro, T14}}},
    {{kNeg, kPos, {kPro, T03, kPro, T37}},  // 8
     {kNeg, kPos, {kPro, T03, kPro, T38}},
     {kNeg, kPos, {T39, kPro, T40}},
     {kPos, kPos, {kPro, T07}}},
    {{kPos, kPos, {kPro, T41, T42}},  // 9
     {kPos, kPos, {kPro, T43}},
     {kPos, kPos, {T39, kPro, T44, kPro, T45}},
     {kPos, kPos, {kPro, T46, kPro, T47, kPro, T48}}},
    {{kNeg, kPos, {kPro, T49, kPro, T50}},  // 10
     {kNeg, kPos, {kPro, T03, kPro, T51}},
     {kPos, kPos, {T39, kPro, T52, kPro, T53}},
     {kPos, kPos, {kPro, T07}}},
    {{kNeg, kNeg, {kPro, T54, kPro, T55}},  // 11: one low-looks row for both sexes
     {kNeg, kNeg, {kPro, T54, kPro, T55}},
     {kPos, kNeg, {T39, kPro, T56}},
     {kPos, kPos, {kPro, T57}}},
}};

// The second half of the body, by the subject's touyouStep: the stem sentence, then one sentence
// by the band of initiativeScore (below 0; 0 to 9; 10 or more). Empty sentences are left out.
struct RelationRules {
  Sentence stem;
  std::array<Sentence, 3> byInitiative;
};

// Bounds handed to bandIndex to pick byInitiative[0], [1] or [2].
constexpr std::array<int, 2> kInitiativeBounds = {0, 10};

// Its middle band is empty, so an initiativeScore of 0 to 9 adds nothing after the stem.
constexpr RelationRules kRelianceRules = {
    // steps 1 and 3
    {kPos, kPos, {T05, kPro, T62}},
    {{{kNeg, kNeg, {T39, kPro, T63}}, {}, {kPos, kPos, {T39, kPro, T61}}}},
};

// Indexed by touyouStep 0 to 4. Step 0 has an empty stem, so only its initiative sentence is
// written.
constexpr std::array<RelationRules, 5> kRelationRules = {{
    {{},  // step 0
     {{{kNeg, kNeg, {T39, kPro, T58, kNoun, T59}}, {kPos, kPos, {T39, kPro, T60}}, {kPos, kPos, {T39, kPro, T61}}}}},
    kRelianceRules,
    {{kPos, kNeg, {T05, kPro, T64, kNoun, T65, kNoun, T66, kPro, T67}},  // 2
     {{{kNeg, kNeg, {T39, kPro, T68, kNoun, T59}}, {kPos, kPos, {T39, kPro, T69}}, {kPos, kPos, {T39, kPro, T61}}}}},
    kRelianceRules,
    {{kPos, kNeg, {T05, kPro, T70, kNoun, T65, kNoun, T71, kPro, T67}},  // 4
     {{{kNeg, kNeg, {T39, kPro, T68, kNoun, T59}}, {kPos, kPos, {T39, kPro, T72}}, {kPos, kPos, {T05, kPro, T61}}}}},
}};

// Words for the object; an unknown sex gives no word.
std::string_view objectPronoun(Sex sex) {
  return sex == kMale ? texts::kPronounMale : sex == kFemale ? texts::kPronounFemale : std::string_view{};
}

std::string_view objectNoun(Sex sex) {
  return sex == kMale ? texts::kNounMale : sex == kFemale ? texts::kNounFemale : std::string_view{};
}

// Appends sentences, each joined to the one before by the connective its opening tone calls for.
class BodyWriter {
 public:
  // The pronoun and noun are fixed for the whole body, since every part refers to the same object.
  explicit BodyWriter(Sex objectSex) : pronoun_(objectPronoun(objectSex)), noun_(objectNoun(objectSex)) {}

  // An empty sentence returns before previousTone_ changes, so the next sentence joins to the last
  // one actually written.
  void add(const Sentence& sentence) {
    if (sentence.empty()) return;
    body_ += ChooseConnective(previousTone_, sentence.opening);
    for (uint8_t part : sentence.parts) {
      if (part == kEnd) break;
      body_ += partText(part);
    }
    previousTone_ = sentence.closing;
  }

  // Moves the body out; meant to be called once, after the last add.
  std::string take() { return std::move(body_); }

 private:
  // Values 100 and 101 are checked first. Any other part is a fragment label and is cast to
  // texts::Fragment.
  std::string_view partText(uint8_t part) const {
    if (part == kPro) return pronoun_;
    if (part == kNoun) return noun_;
    return texts::fragmentText(static_cast<texts::Fragment>(part));
  }

  std::string_view pronoun_;
  std::string_view noun_;
  std::string body_;
  int16_t previousTone_ = kNoTone;
};

// A seiStep outside 0 to 11 adds no feeling sentences. objectLooks below 3 writes only the
// low-looks row chosen by the subject's sex; 3 writes first; 4 or more writes first and then
// second.
void addFeelingSentences(BodyWriter& writer, const ScoreSet& scores, Sex subjectSex) {
  if (scores.seiStep < 0 || scores.seiStep >= static_cast<int>(kFeelingRules.size())) return;
  const FeelingRules& rules = kFeelingRules[scores.seiStep];
  if (scores.objectLooks < 3) {
    writer.add(subjectSex == kFemale ? rules.lowLooksFemale : rules.lowLooksOther);
    return;
  }
  writer.add(rules.first);
  if (scores.objectLooks >= 4) writer.add(rules.second);
}

// Unlike seiStep, a touyouStep outside 0 to 4 is not skipped but falls back to the step 0 rules.
void addRelationSentences(BodyWriter& writer, const ScoreSet& scores) {
  const bool inRange = scores.touyouStep >= 0 && scores.touyouStep < static_cast<int>(kRelationRules.size());
  const RelationRules& rules = kRelationRules[inRange ? scores.touyouStep : 0];
  writer.add(rules.stem);
  writer.add(rules.byInitiative[bandIndex(scores.initiativeScore, kInitiativeBounds)]);
}

}  // namespace

// Tones 11 and 12 differ by 1, giving kConnectiveBut; equal tones give kConnectiveAnd. After
// kNoTone (0) the difference is -11 or -12, so the first sentence gets no connective.
std::string_view ChooseConnective(int16_t previousTone, int16_t currentTone) {
  const int d = previousTone - currentTone;
  if (d == 0) return texts::kConnectiveAnd;
  if (d == 1 || d == -1) return texts::kConnectiveBut;
  return {};
}

// The heading is kHeadingOpen, subject name, kHeadingJoin, object name, kHeadingClose. The names
// are appended unchanged, blanks included.
FeelingText feelingTextOf(const ScoreSet& subjectScores, Sex subjectSex, Sex objectSex,
                          std::string_view subjectFullName, std::string_view objectFullName) {
  FeelingText text;
  text.heading.append(texts::kHeadingOpen)
      .append(subjectFullName)
      .append(texts::kHeadingJoin)
      .append(objectFullName)
      .append(texts::kHeadingClose);
  // The object's sex supplies the pronoun and noun; the subject's sex only chooses between the two
  // low-looks rows.
  BodyWriter writer(objectSex);
  addFeelingSentences(writer, subjectScores, subjectSex);
  addRelationSentences(writer, subjectScores);
  text.body = writer.take();
  return text;
}

}  // namespace tavi

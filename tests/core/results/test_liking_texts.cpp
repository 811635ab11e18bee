/*
 * Checks the banded texts for liking scores. LikingGrade gives a grade for a total, facePictureKey
 * gives a picture key per side for the same total, and aspectPhrases turns each score of a
 * ScoreSet into a phrase. Each result depends only on which band the value falls in. Both sides
 * share every phrase except the one for values.
 */
#include "core/results/liking_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace tavi {
namespace {

// One total with its expected grade and the picture keys for the first and second side.
struct LikingCase {
  int16_t total;
  std::string grade;
  std::string face1;
  std::string face2;
};

TEST(LikingGradeTest, GradeAndFaceChangeAtTheBandEdges) {
  // Grades change at 150, 100, 50 and 0. Pictures change at 150, 100 and 0, so 0 to 99 share one
  // picture across two grades. The int16 extremes confirm that the outer bands are open-ended.
  const LikingCase cases[] = {
      {150, "相手をとても好きです", "rigaBigMouth", "rakoBigMouth"},
      {149, "相手を好きです", "rigaLough", "rakoLough"},
      {100, "相手を好きです", "rigaLough", "rakoLough"},
      {99, "相手をやや好きです", "rigaKihon", "rakoKihon"},
      {50, "相手をやや好きです", "rigaKihon", "rakoKihon"},
      {49, "相手を好きでも嫌いでもない", "rigaKihon", "rakoKihon"},
      {0, "相手を好きでも嫌いでもない", "rigaKihon", "rakoKihon"},
      {-1, "相手を嫌いです", "rigaAngry", "rakoAngry"},
      {INT16_MAX, "相手をとても好きです", "rigaBigMouth", "rakoBigMouth"},
      {INT16_MIN, "相手を嫌いです", "rigaAngry", "rakoAngry"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(LikingGrade(c.total), c.grade);
    EXPECT_EQ(facePictureKey(PairSide::First, c.total), c.face1);
    EXPECT_EQ(facePictureKey(PairSide::Second, c.total), c.face2);
  }
}

// Member pointers pair each ScoreSet field with its AspectPhrases field, so one table can check
// every aspect.
struct PhraseCase {
  int16_t ScoreSet::*score;
  std::string_view AspectPhrases::*phrase;
  int16_t value;
  std::string expected;
};

TEST(AspectPhrasesTest, PhrasesChangeAtTheBandEdges) {
  // Personality bands change at 0, 20 and 70, looks at 0, 30 and 100, and the others at 0, 20 and
  // 50. The initiative cases pin sample values in each band rather than every edge.
  const PhraseCase cases[] = {
      {&ScoreSet::personalityScore, &AspectPhrases::personality, -1, "性格は嫌い"},
      {&ScoreSet::personalityScore, &AspectPhrases::personality, 0, "性格は嫌いでないが好きでもない"},
      {&ScoreSet::personalityScore, &AspectPhrases::personality, 19, "性格は嫌いでないが好きでもない"},
      {&ScoreSet::personalityScore, &AspectPhrases::personality, 20, "性格は気に入ってます"},
      {&ScoreSet::personalityScore, &AspectPhrases::personality, 69, "性格は気に入ってます"},
      {&ScoreSet::personalityScore, &AspectPhrases::personality, 70, "性格はとても気に入ってます"},
      {&ScoreSet::looksScore, &AspectPhrases::looks, -1, "容姿はあまり気に入ってません"},
      {&ScoreSet::looksScore, &AspectPhrases::looks, 29, "容姿は好きでも嫌いでもない"},
      {&ScoreSet::looksScore, &AspectPhrases::looks, 30, "容姿は気に入ってます"},
      {&ScoreSet::looksScore, &AspectPhrases::looks, 99, "容姿は気に入ってます"},
      {&ScoreSet::looksScore, &AspectPhrases::looks, 100, "容姿はとても気に入ってます"},
      {&ScoreSet::relianceScore, &AspectPhrases::reliance, -15, "頼りにならないと思っています"},
      {&ScoreSet::relianceScore, &AspectPhrases::reliance, 0, "少しだけ頼りになると思ってます"},
      {&ScoreSet::relianceScore, &AspectPhrases::reliance, 20, "頼りになると思ってます"},
      {&ScoreSet::relianceScore, &AspectPhrases::reliance, 50, "とても頼りになると思ってます"},
      {&ScoreSet::sexualScore, &AspectPhrases::sexual, -1, "あまり性的魅力を感じていません"},
      {&ScoreSet::sexualScore, &AspectPhrases::sexual, 19, "やや性的魅力を感じています"},
      {&ScoreSet::sexualScore, &AspectPhrases::sexual, 49, "性的魅力を感じています"},
      {&ScoreSet::sexualScore, &AspectPhrases::sexual, 50,
       "とても性的魅力を感じています。相手にワクワクする感情を持ってます"},
      {&ScoreSet::conversationScore, &AspectPhrases::conversation, -1, "会話、話題が気に入ってません"},
      {&ScoreSet::conversationScore, &AspectPhrases::conversation, 19, "会話、話題はやや気に入ってます"},
      {&ScoreSet::conversationScore, &AspectPhrases::conversation, 20, "会話、話題は気に入ってます"},
      {&ScoreSet::conversationScore, &AspectPhrases::conversation, 50, "会話、話題はとても気に入ってます"},
      {&ScoreSet::initiativeScore, &AspectPhrases::initiative, -30, "主導権がとれないので不満に思ってます"},
      {&ScoreSet::initiativeScore, &AspectPhrases::initiative, 10, "やや主導権がとれています"},
      {&ScoreSet::initiativeScore, &AspectPhrases::initiative, 49, "主導権がとれるので気が楽です"},
      {&ScoreSet::initiativeScore, &AspectPhrases::initiative, 50, "とても主導権がとれるので快適です"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected + " at " + std::to_string(c.value));
    ScoreSet scores;
    // Only the aspect under test is set; the rest keep their defaults.
    scores.*c.score = c.value;
    for (PairSide side : {PairSide::First, PairSide::Second})
      EXPECT_EQ(aspectPhrases(scores, side).*c.phrase, c.expected);
  }
}

TEST(AspectPhrasesTest, ValuesPhraseDependsOnTheSide) {
  struct ValuesCase {
    int16_t value;
    std::string side1;
    std::string side2;
  };
  // From 35 upward the first side's phrase adds more than the second's. At 50 the first side says
  // the feeling is strong.
  const ValuesCase cases[] = {
      {-1, "価値観は気に入ってません", "価値観は気に入ってません"},
      {0, "価値観をそれほど気に入ってません", "価値観をそれほど気に入ってません"},
      {35, "価値観を気に入ってます。相手にワクワクする感じを持っています", "価値観を気に入ってます"},
      {50, "価値観をとても気に入ってます。相手にワクワクする感じを強く持っています",
       "価値観をとても気に入ってます。相手にワクワクする感じを持っています"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ScoreSet scores;
    scores.valuesScore = c.value;
    EXPECT_EQ(aspectPhrases(scores, PairSide::First).values, c.side1);
    EXPECT_EQ(aspectPhrases(scores, PairSide::Second).values, c.side2);
  }
}

}  // namespace
}  // namespace tavi

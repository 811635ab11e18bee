/*
 * Checks feelingTextOf, which writes the heading and body describing how one person feels about
 * the other. The body joins numbered fragments from fragmentText with a pronoun chosen by the
 * object's sex. seiStep and objectLooks choose the opening sentences, while touyouStep and
 * initiativeScore choose the later ones. ChooseConnective links the parts according to their
 * tones. Steps outside their tables either drop the feeling sentence (seiStep) or fall back to
 * step 0 (touyouStep).
 */
#include "core/results/text_composition.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/entry/person_entry.h"
#include "resources/texts/result_texts.h"

namespace tavi {
namespace {

using namespace texts;

// Names padded with blanks as fixed-width fields; the heading keeps the padding as it is.
const std::string kName1 = std::string("山田") + std::string(34, ' ') + "太郎" + std::string(34, ' ');
const std::string kName2 = std::string("鈴木") + std::string(34, ' ') + "花子" + std::string(34, ' ');

std::string join(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (auto p : parts) s += p;
  return s;
}

std::string_view T(Fragment label) { return fragmentText(label); }

// Sets only the four scores that choose rows; every other score keeps its default.
ScoreSet scores(int16_t seiStep, int16_t objectLooks, int16_t touyouStep, int16_t initiative) {
  ScoreSet s;
  s.seiStep = seiStep;
  s.objectLooks = objectLooks;
  s.touyouStep = touyouStep;
  s.initiativeScore = initiative;
  return s;
}

std::string body(const ScoreSet& s, Sex subjectSex, Sex objectSex) {
  return feelingTextOf(s, subjectSex, objectSex, kName1, kName2).body;
}

TEST(ChooseConnectiveTest, EqualTonesAndTonesOneApart) {
  // Equal tones join with "そして、" and opposite tones with "しかし、". A first part with no tone gets no
  // connective at all.
  EXPECT_EQ(ChooseConnective(kPositiveTone, kPositiveTone), "そして、");
  EXPECT_EQ(ChooseConnective(kNegativeTone, kNegativeTone), "そして、");
  EXPECT_EQ(ChooseConnective(kPositiveTone, kNegativeTone), "しかし、");
  EXPECT_EQ(ChooseConnective(kNegativeTone, kPositiveTone), "しかし、");
  EXPECT_EQ(ChooseConnective(kNoTone, kPositiveTone), "");
  EXPECT_EQ(ChooseConnective(kNoTone, kNegativeTone), "");
}

TEST(ComposeFeelingTextTest, WorkedExampleBody) {
  const std::string expected =
      "会話のテンポが合うので初対面の時に会話しやすい相手だと思ってます。"
      "しかも、性的魅力も感じその点で好感を持っています。"
      "しかし、彼女の価値観、性格が自分の求めているものと異なっているので、その点で嫌悪感があります。"
      "しかし、彼女の容姿が優れているため性的魅力が増し、その点で強い好意を持っています。"
      "そして、あなたは彼女を頼りにしています。困ったときに最も頼れる相手と考えています。その意味で好意を持っています。"
      "しかし、あなたは、彼女に対し主導権をとれないので自分から積極的に話しかけたりはしずらいと思っています。";
  // A male subject with a female object uses "彼女". Initiative -15 with touyouStep 1 ends on the
  // negative initiative sentence, hence the final "しかし、".
  EXPECT_EQ(body(scores(3, 4, 1, -15), kMale, kFemale), expected);
}

TEST(ComposeFeelingTextTest, FragmentsKeepTheirExactTexts) {
  // Pinning exact texts catches any edit to near-identical fragments. T69 and T72 differ only by a
  // space and one character.
  EXPECT_EQ(T(T01), "の容姿が劣っており、その点で、嫌悪感があります。また");
  EXPECT_EQ(T(T43),
            "の容姿が劣っているのですがその性格、行動の仕方に魅力を感じています。"
            "その結果、もっと長い時間を一緒に過ごしたいと感じて来るでしょう");
  EXPECT_EQ(T(T69),
            "に 一方的に主導権をとられることはなくあなたの意思が尊重される余地もあるのでその点で"
            "必要な存在だと感じています。");
  EXPECT_EQ(T(T72),
            "に一方的に主導権をとられることなくあなたの意志が尊重される余地もあるのでその点で"
            "必要な存在だと感じています。");
}

struct BodyCase {
  const char* what;
  ScoreSet scores;
  Sex subjectSex;
  Sex objectSex;
  std::string expected;
};

TEST(ComposeFeelingTextTest, RowsChosenByStepsLooksAndSexes) {
  // touyouStep 0 with initiative 5 ends every feeling part with a plain positive sentence.
  const std::string tail = join({"そして、", T(T39), "彼女", T(T60)});
  const BodyCase cases[] = {
      {"looks 3: first sentence alone", scores(0, 3, 0, 5), kMale, kFemale, join({T(T05), "彼女", T(T06)}) + tail},
      {"looks 4: both sentences", scores(0, 4, 0, 5), kMale, kFemale,
       join({T(T05), "彼女", T(T06), "そして、", "彼女", T(T07)}) + tail},
      {"looks 5: both sentences", scores(0, 5, 0, 5), kMale, kFemale,
       join({T(T05), "彼女", T(T06), "そして、", "彼女", T(T07)}) + tail},
      {"looks 2, male subject", scores(2, 2, 0, 5), kMale, kFemale, join({"彼女", T(T15)}) + tail},
      {"looks 2, female subject", scores(2, 2, 0, 5), kFemale, kMale,
       join({"彼", T(T16), "そして、", T(T39), "彼", T(T60)})},
      {"seiStep 8, looks 5", scores(8, 5, 0, 5), kMale, kFemale,
       join({T(T39), "彼女", T(T40), "そして、", "彼女", T(T07)}) + tail},
      {"seiStep 11, looks 1: one row for both sexes", scores(11, 1, 0, 5), kFemale, kFemale,
       join({"彼女", T(T54), "彼女", T(T55), "しかし、", T(T39), "彼女", T(T60)})},
      {"touyouStep 1, initiative 5: stem alone", scores(4, 3, 1, 5), kMale, kFemale,
       join({T(T26), "彼女", T(T27), "そして、", T(T05), "彼女", T(T62)})},
      {"touyouStep 4, initiative 10", scores(4, 3, 4, 10), kMale, kFemale,
       join({T(T26), "彼女", T(T27), "そして、", T(T05), "彼女", T(T70), "女性", T(T65), "女性", T(T71), "彼女", T(T67),
             "しかし、", T(T05), "彼女", T(T61)})},
      {"touyouStep 2, initiative below 0, male object", scores(4, 3, 2, -1), kFemale, kMale,
       join({T(T26), "彼", T(T27), "そして、", T(T05), "彼", T(T64), "男性", T(T65), "男性", T(T66), "彼", T(T67),
             "そして、", T(T39), "彼", T(T68), "男性", T(T59)})},
      {"seiStep out of range: no feeling sentence", scores(12, 4, 0, 5), kMale, kFemale,
       join({T(T39), "彼女", T(T60)})},
      {"negative seiStep: no feeling sentence", scores(-1, 4, 2, 9), kMale, kFemale,
       join({T(T05), "彼女", T(T64), "女性", T(T65), "女性", T(T66), "彼女", T(T67), "しかし、", T(T39), "彼女",
             T(T69)})},
      {"touyouStep out of range: as step 0", scores(0, 3, 5, 5), kMale, kFemale, join({T(T05), "彼女", T(T06)}) + tail},
      {"negative touyouStep: as step 0", scores(0, 3, -1, 5), kMale, kFemale, join({T(T05), "彼女", T(T06)}) + tail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(body(c.scores, c.subjectSex, c.objectSex), c.expected);
  }
}

TEST(ComposeFeelingTextTest, EachDirectionHasItsHeading) {
  FeelingText oneToTwo = feelingTextOf(scores(3, 4, 1, -15), kMale, kFemale, kName1, kName2);
  // Names are passed in the other order, so the heading follows the argument order rather than any
  // fixed order of persons.
  FeelingText twoToOne = feelingTextOf(scores(2, 2, 0, 5), kFemale, kMale, kName2, kName1);
  EXPECT_EQ(oneToTwo.heading, "*[" + kName1 + "が" + kName2 + "に対して感じていること]");
  EXPECT_EQ(oneToTwo.body, body(scores(3, 4, 1, -15), kMale, kFemale));
  EXPECT_EQ(twoToOne.heading, "*[" + kName2 + "が" + kName1 + "に対して感じていること]");
  EXPECT_EQ(twoToOne.body, join({"彼", T(T16), "そして、", T(T39), "彼", T(T60)}));
}

}  // namespace
}  // namespace tavi

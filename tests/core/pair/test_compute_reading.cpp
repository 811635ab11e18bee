/*
 * Tests the pair reading. isExperienced reads a typed answer as a number of one or more.
 * askExperience asks the first person and then the second through an ExperienceQuestions.
 * computeReading combines two ChartedPerson values and the experience answers into a Reading with
 * scores in both directions, a compatibility part and texts. ScriptedAnswers plays the question
 * dialog: it records who was asked and with which prompt, and it returns its answers in call
 * order.
 */
#include "core/pair/compute_reading.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tavi {
namespace {

class ScriptedAnswers final : public ExperienceQuestions {
 public:
  explicit ScriptedAnswers(std::vector<std::string> answers) : answers_(std::move(answers)) {}
  // The answer is chosen by call count, so a call beyond the scripted answers throws
  // std::out_of_range from at().
  std::string ask(PairSide person, std::string_view prompt, std::string_view title, std::string_view preset) override {
    asked.push_back(person);
    prompts.emplace_back(prompt);
    EXPECT_EQ(title, "恋愛経験豊富かを入力してね");
    EXPECT_EQ(preset, "0");
    return answers_.at(asked.size() - 1);
  }
  std::vector<PairSide> asked;
  std::vector<std::string> prompts;

 private:
  std::vector<std::string> answers_;
};

// Leading blanks, decimals, full-width digits and trailing text are accepted; 0.9 and negative
// values are not.
TEST(IsExperienced, NumberOfOneOrMore) {
  for (const char* yes : {"1", "2", " 1", "1.0", "99999", "１", "3歳"}) EXPECT_TRUE(isExperienced(yes)) << yes;
  for (const char* no : {"", "0", "0.9", "-1", "abc", "はい"}) EXPECT_FALSE(isExperienced(no)) << no;
  // However large the number; a number too small for a double is 0.
  const std::string nines(309, '9');
  // 309 nines exceed the largest double yet still count as one or more.
  EXPECT_TRUE(isExperienced(nines));
  EXPECT_TRUE(isExperienced(nines + "." + nines));
  EXPECT_FALSE(isExperienced("-" + nines));
  // This value underflows a double to 0, so it is not experienced.
  EXPECT_FALSE(isExperienced("0." + std::string(330, '0') + "1"));
}

// Person 1 male (A, looks 3) with stem "F" (group 3, +1), sign "4", mansion "X2";
// person 2 female (B, looks 4) with stem "E" (group 2, -1), sign "7", mansion "X8":
// direction 1 is the worked example of the scores.
std::array<ChartedPerson, 2> workedExamplePair() {
  std::array<ChartedPerson, 2> pair;
  auto& [first, second] = pair;
  // Only the first person gets names; the second's stay empty, which the reading shows as 40
  // blanks.
  first.person.surname = "山田" + std::string(18, ' ');
  first.person.givenName = "太郎" + std::string(18, ' ');
  first.person.sex = kMale;
  first.person.bloodType = kBloodA;
  first.person.looks = 3;
  second.person.sex = kFemale;
  second.person.bloodType = kBloodB;
  second.person.looks = 4;
  first.chart.touyouCode = "F";
  first.chart.seiNumber = "4";
  first.chart.syuCode = "X2";
  second.chart.touyouCode = "E";
  second.chart.seiNumber = "7";
  second.chart.syuCode = "X8";
  return pair;
}

TEST(AskExperience, AsksTheFirstPersonThenTheSecond) {
  ScriptedAnswers answers({"", "2"});
  ExperienceAnswers got = askExperience(answers);
  EXPECT_EQ(answers.asked, (std::vector<PairSide>{PairSide::First, PairSide::Second}));
  EXPECT_EQ(answers.prompts[0], "この男性(1人目)が恋愛経験豊富なら１以上を入力してください。");
  EXPECT_EQ(answers.prompts[1], "この女性(2人目)が恋愛経験豊富なら１以上を入力してください。");
  EXPECT_FALSE(got.first);
  EXPECT_TRUE(got.second);
}

TEST(ComputeReading, TheWholeReadingOfThePair) {
  auto [first, second] = workedExamplePair();
  const Reading r = computeReading(first, second, {.first = false, .second = true});

  EXPECT_EQ(r.person1, first.person);
  EXPECT_EQ(r.chart2, second.chart);
  EXPECT_FALSE(r.experienced1);
  EXPECT_TRUE(r.experienced2);
  EXPECT_EQ(r.scores12.likingTotal, 212);
  EXPECT_EQ(r.scores12.personalityScore, 122);
  EXPECT_EQ(r.seiValue1, 4);
  EXPECT_EQ(r.seiValue2, 7);
  EXPECT_EQ(r.bloodLetters1, "A");
  EXPECT_EQ(r.bloodLetters2, "B");
  // The full name joins the two 20-character padded halves unchanged.
  EXPECT_EQ(r.fullName1, "山田" + std::string(18, ' ') + "太郎" + std::string(18, ' '));
  EXPECT_EQ(r.fullName2, std::string(40, ' '));

  // Direction 2: S female sign 7, O male sign 4 looks 3: seiStep 9, experienced halves 130.
  EXPECT_EQ(r.scores21.seiStep, 9);
  EXPECT_EQ(r.scores21.valuesScore, 65);
  EXPECT_EQ(r.scores21.touyouStep, 4);
  EXPECT_EQ(r.scores21.looksScore, 0);
  EXPECT_EQ(r.scores21.objectLooks, 3);

  // The total is the sum of its four parts.
  EXPECT_EQ(r.compat.compatTotal,
            r.compat.bloodCompat + r.compat.relianceRelation + r.compat.valuesCompat + r.compat.initiativeRelation);
  EXPECT_EQ(r.likingText1, "相手をとても好きです");
  // The texts: the first person's heading names both, the second's the other way round.
  EXPECT_NE(r.feeling12.heading.find("山田"), std::string::npos);
  // In direction 2 the heading puts the second person's blank name before 山田.
  EXPECT_LT(r.feeling21.heading.find(std::string(40, ' ')), r.feeling21.heading.find("山田"));
  EXPECT_FALSE(r.compatibility.verdict.empty());
}

// Swapping the persons and their answers mirrors the two directions. Computing the same pair again
// gives an equal Reading.
TEST(ComputeReading, TheSidesSwappedSwapTheDirections) {
  auto [first, second] = workedExamplePair();
  const Reading ab = computeReading(first, second, {.first = true, .second = false});
  const Reading ba = computeReading(second, first, {.first = false, .second = true});
  EXPECT_EQ(ab.scores12, ba.scores21);
  EXPECT_EQ(ab.scores21, ba.scores12);
  EXPECT_EQ(ab.feeling12, ba.feeling21);
  EXPECT_EQ(ab, computeReading(first, second, {.first = true, .second = false}));
}

}  // namespace
}  // namespace tavi

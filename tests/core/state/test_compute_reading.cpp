/*
 * Checks ComputeReading. It asks an ExperienceQuestions whether each person is experienced, then
 * fills the ReadingState's flags, scores, texts and names from both persons and their charts.
 * ScriptedAnswers records each person number and prompt, checks the fixed title and the preset
 * "0", and hands out its answers in call order. isExperienced decides from an answer's leading
 * number.
 */
#include "core/state/compute_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/reading_state.h"

namespace tavi {
namespace {

class ScriptedAnswers final : public ExperienceQuestions {
 public:
  explicit ScriptedAnswers(std::vector<std::string> answers) : answers_(std::move(answers)) {}
  // The answer is picked by the number of calls so far. answers_.at throws if ComputeReading asks
  // more often than answers were scripted.
  std::string ask(int person, std::string_view prompt, std::string_view title, std::string_view preset) override {
    asked.push_back(person);
    prompts.emplace_back(prompt);
    EXPECT_EQ(title, "恋愛経験豊富かを入力してね");
    EXPECT_EQ(preset, "0");
    return answers_.at(asked.size() - 1);
  }
  std::vector<int> asked;
  std::vector<std::string> prompts;

 private:
  std::vector<std::string> answers_;
};

TEST(IsExperienced, NumberOfOneOrMore) {
  // An answer counts when its leading number, full-width digits included, is 1 or more. Trailing
  // text such as 歳 is ignored, while 0.9, -1 and non-numbers fail.
  for (const char* yes : {"1", "2", " 1", "1.0", "99999", "１", "3歳"}) EXPECT_TRUE(isExperienced(yes)) << yes;
  for (const char* no : {"", "0", "0.9", "-1", "abc", "はい"}) EXPECT_FALSE(isExperienced(no)) << no;
  // However large the number; a number too small for a double is 0.
  const std::string nines(309, '9');
  // 309 nines overflow a double yet still count as experienced. The tiny fraction in the last case
  // underflows to 0 and does not count.
  EXPECT_TRUE(isExperienced(nines));
  EXPECT_TRUE(isExperienced(nines + "." + nines));
  EXPECT_FALSE(isExperienced("-" + nines));
  EXPECT_FALSE(isExperienced("0." + std::string(330, '0') + "1"));
}

// Person 1 male (A, looks 3) with stem "F" (group 3, +1), sign "4", mansion "X2";
// person 2 female (B, looks 4) with stem "E" (group 2, -1), sign "7", mansion "X8":
// direction 1 is the worked example of the scores.
ReadingState workedExampleState() {
  ReadingState state;
  // Names are padded with blanks to 20 characters, and fullName1 keeps the padding of both fields.
  // For person 2, who has no name, fullName1's counterpart is 40 blanks.
  state.person1.surname = "山田" + std::string(18, ' ');
  state.person1.givenName = "太郎" + std::string(18, ' ');
  state.person1.sex = kMale;
  state.person1.bloodType = kBloodA;
  state.person1.looks = 3;
  state.person2.sex = kFemale;
  state.person2.bloodType = kBloodB;
  state.person2.looks = 4;
  state.chart1.touyouCode = "F";
  state.chart1.seiNumber = "4";
  state.chart1.syuCode = "X2";
  state.chart2.touyouCode = "E";
  state.chart2.seiNumber = "7";
  state.chart2.syuCode = "X8";
  return state;
}

TEST(ComputeReading, AsksInOrderAndFillsTheState) {
  ReadingState state = workedExampleState();
  // The empty first answer leaves person 1 inexperienced, and "2" marks person 2 experienced, as
  // the flags below confirm.
  ScriptedAnswers answers({"", "2"});
  ComputeReading(state, answers);

  EXPECT_EQ(answers.asked, (std::vector<int>{1, 2}));
  EXPECT_EQ(answers.prompts[0], "この男性(1人目)が恋愛経験豊富なら１以上を入力してください。");
  EXPECT_EQ(answers.prompts[1], "この女性(2人目)が恋愛経験豊富なら１以上を入力してください。");
  EXPECT_FALSE(state.experienced1);
  EXPECT_TRUE(state.experienced2);
  // 212 and 122 are the direction-1 scores of the worked example described above
  // workedExampleState.
  EXPECT_EQ(state.scores12.likingTotal, 212);
  EXPECT_EQ(state.scores12.personalityScore, 122);
  EXPECT_EQ(state.seiValue1, 4);
  EXPECT_EQ(state.seiValue2, 7);
  EXPECT_EQ(state.bloodLetters1, "A");
  EXPECT_EQ(state.bloodLetters2, "B");
  EXPECT_EQ(state.fullName1, "山田" + std::string(18, ' ') + "太郎" + std::string(18, ' '));
  EXPECT_EQ(state.fullName2, std::string(40, ' '));

  // Direction 2: S female sign 7, O male sign 4 looks 3: seiStep 9, experienced halves 130.
  EXPECT_EQ(state.scores21.seiStep, 9);
  EXPECT_EQ(state.scores21.valuesScore, 65);
  EXPECT_EQ(state.scores21.touyouStep, 4);
  EXPECT_EQ(state.scores21.looksScore, 0);
  // In direction 2, the object is person 1, so objectLooks carries person 1's looks.
  EXPECT_EQ(state.scores21.objectLooks, 3);

  // The total is checked only as the sum of its four parts, without fixing the value of each part.
  EXPECT_EQ(state.compat.compatTotal, state.compat.bloodCompat + state.compat.relianceRelation +
                                          state.compat.valuesCompat + state.compat.initiativeRelation);
  EXPECT_EQ(state.likingText1, "相手をとても好きです");
}

// Two equal states with the same answers of "0" must give equal scores in both directions and
// equal compatibility.
TEST(ComputeReading, SameInputsSameResult) {
  ReadingState a = workedExampleState(), b = workedExampleState();
  ScriptedAnswers answersA({"0", "0"}), answersB({"0", "0"});
  ComputeReading(a, answersA);
  ComputeReading(b, answersB);
  EXPECT_EQ(a.scores12, b.scores12);
  EXPECT_EQ(a.scores21, b.scores21);
  EXPECT_EQ(a.compat, b.compat);
}

}  // namespace
}  // namespace tavi

/*
 * Checks the grid columns built from a Reading. detailedGridColumn lays out one person's data in
 * fixed rows, with the other person's name crossed into rows 2 and 3. compatibilityGridColumn
 * gives both names followed by the pair's compatibility values. Cells are GridValue variants
 * holding either a string or an int16.
 */
#include "core/results/result_grids.h"

#include <gtest/gtest.h>

#include "core/pair/reading_grids.h"
#include "core/platform/fixed_text.h"

namespace tavi {
namespace {

// std::get throws if a cell holds the other alternative, so these helpers also check each cell's
// type.
std::string text(const GridValue& v) { return std::get<std::string>(v); }
int16_t number(const GridValue& v) { return std::get<int16_t>(v); }

// Fills distinct values spread over both people, their scores and charts, so each row check pins
// exactly one field.
Reading reading() {
  Reading s;
  s.person1.surname = fixedText("山田");
  s.person1.givenName = fixedText("太郎");
  s.person1.sex = kMale;
  s.person1.birthYear = 1962;
  s.person1.birthplace = fixedText("埼玉県");
  s.person2.surname = fixedText("鈴木");
  s.person2.givenName = fixedText("花子");
  s.person2.sex = kFemale;
  s.person2.looks = 4;
  s.scores12.likingTotal = -35;
  s.scores21.cuteScore = 12;
  s.likingText1 = "相手を嫌いです";
  s.bloodLetters2 = "AB";
  s.chart1.branchHour = 17;
  s.chart2.branchMinute = 42;
  return s;
}

TEST(DetailedGridTest, EachColumnHoldsItsPersonWithTheOtherCrossedInRowsThreeAndFour) {
  const Reading s = reading();
  auto column2 = detailedGridColumn(s, PairSide::First);
  auto column3 = detailedGridColumn(s, PairSide::Second);
  EXPECT_EQ(text(column2[0]), fixedText("山田"));  // own surname, blanks kept
  EXPECT_EQ(text(column2[2]), fixedText("鈴木"));  // other's surname
  EXPECT_EQ(text(column2[3]), fixedText("花子"));
  EXPECT_EQ(text(column3[2]), fixedText("山田"));
  EXPECT_EQ(text(column3[3]), fixedText("太郎"));
  EXPECT_EQ(text(column2[4]), "相手を嫌いです");
  EXPECT_EQ(number(column2[5]), -35);
  EXPECT_EQ(number(column3[9]), 12);  // cuteness of scores21
  EXPECT_EQ(number(column2[14]), 1962);
  EXPECT_EQ(text(column3[19]), "AB");
  EXPECT_EQ(number(column3[20]), 4);
  EXPECT_EQ(number(column2[21]), 17);
  EXPECT_EQ(number(column3[22]), 42);
  // Sex is shown as a character, not as its numeric code.
  EXPECT_EQ(text(column2[23]), "男");
  EXPECT_EQ(text(column3[23]), "女");
  EXPECT_EQ(text(column2[24]), fixedText("埼玉県"));
  // Neither person sets anything for row 25, and the cell is an empty string rather than a number.
  EXPECT_EQ(text(column2[25]), "");
  EXPECT_EQ(text(column3[25]), "");
}

TEST(CompatibilityGridTest, NamesThenTheCompatibilityValues) {
  Reading s = reading();
  // Each field gets a distinct value so that a swapped row would fail.
  s.compat = {.bloodCompat = 9,
              .relianceRelation = -8,
              .valuesCompat = 5,
              .initiativeRelation = -20,
              .compatTotal = -3,
              .syuDistance = 11,
              .wavelengthLabel = "同波長◎"};
  auto column = compatibilityGridColumn(s);
  EXPECT_EQ(text(column[0]), fixedText("山田"));
  EXPECT_EQ(text(column[3]), fixedText("花子"));
  EXPECT_EQ(number(column[4]), -3);
  EXPECT_EQ(number(column[5]), -8);
  EXPECT_EQ(number(column[7]), -20);
  EXPECT_EQ(number(column[8]), 11);
  EXPECT_EQ(text(column[9]), "同波長◎");
}

}  // namespace
}  // namespace tavi

#include "core/store/picked_entry.h"

#include <gtest/gtest.h>

#include "core/platform/fixed_text.h"

namespace tavi {
namespace {

std::array<std::string, kPickedColumns> listed() {
  return {fixedText("鈴木"),
          fixedText("花子"),
          "1969",
          "9",
          "28",
          "12",
          "1",
          "AB",
          "4",
          fixedText("北海道"),
          "2",
          "長",
          "女"};
}

TEST(TakeListedRecordTest, TakesEveryColumnIntoItsField) {
  PersonEntry picked;
  picked.initialCode = "SU";
  takeListedRecord(picked, listed());
  EXPECT_EQ(picked.surname, fixedText("鈴木"));
  EXPECT_EQ(picked.givenName, fixedText("花子"));
  EXPECT_EQ(picked.birthplace, fixedText("北海道"));
  EXPECT_EQ(picked.birthYear, 1969);
  EXPECT_EQ(picked.birthMonth, 9);
  EXPECT_EQ(picked.birthDay, 28);
  EXPECT_EQ(picked.birthHour, 12);
  EXPECT_EQ(picked.birthMinute, 1);
  EXPECT_EQ(picked.bloodType, kBloodAB);
  EXPECT_EQ(picked.looks, 4);
  EXPECT_EQ(picked.workSuccess, 2);
  EXPECT_EQ(picked.eldestChild, kEldest);
  EXPECT_EQ(picked.sex, kFemale);
  EXPECT_EQ(picked.initialCode, "SU");
}

TEST(TakeListedRecordTest, UnknownMarksAndNumbersOutOfRangeLeaveTheirFields) {
  PersonEntry picked;
  picked.bloodType = kBloodO;
  picked.eldestChild = kNotEldest;
  picked.sex = kMale;
  picked.birthYear = 1962;
  auto cells = listed();
  cells[2] = "99999";
  cells[7] = "X";
  cells[11] = "?";
  cells[12] = "";
  cells[3] = "2.5";  // halves go to the even number
  takeListedRecord(picked, cells);
  EXPECT_EQ(picked.birthYear, 1962);
  EXPECT_EQ(picked.bloodType, kBloodO);
  EXPECT_EQ(picked.eldestChild, kNotEldest);
  EXPECT_EQ(picked.sex, kMale);
  EXPECT_EQ(picked.birthMonth, 2);
}

}  // namespace
}  // namespace tavi

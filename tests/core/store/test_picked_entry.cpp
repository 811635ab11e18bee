/*
 * Checks takeListedRecord, which fills a PersonEntry from the text cells of one listed record and
 * returns std::nullopt on success or the index of a refused column. The tests map each column to
 * its field, show how numeric text is read and rounded, and show that a refused cell leaves the
 * entry exactly as it was.
 */
#include "core/store/picked_entry.h"

#include <gtest/gtest.h>

#include "core/platform/fixed_text.h"

namespace tavi {
namespace {

// Cells in column order: surname, given name, year, month, day, hour, minute, blood type, looks,
// birthplace, work success, eldest mark, sex; tests change single cells of it.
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
  // initialCode has no column; the last check shows takeListedRecord leaves it as set.
  picked.initialCode = "SU";
  EXPECT_EQ(takeListedRecord(picked, listed()), std::nullopt);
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

TEST(TakeListedRecordTest, NumbersRoundHalvesToEven) {
  PersonEntry picked;
  auto cells = listed();
  // 2.5 rounds down to the even 2, 3.5 rounds up to the even 4 despite its spaces, and the
  // exponent form is read as 1969.
  cells[3] = "2.5";
  cells[4] = " 3.5 ";
  cells[2] = "1.969e3";
  EXPECT_EQ(takeListedRecord(picked, cells), std::nullopt);
  EXPECT_EQ(picked.birthMonth, 2);
  EXPECT_EQ(picked.birthDay, 4);
  EXPECT_EQ(picked.birthYear, 1969);
}

// A value that only an edited or foreign store holds names its column, and nothing of
// the record is taken: no field keeps the previous person's value or becomes 0.
TEST(TakeListedRecordTest, ADamagedCellTakesNothingAndNamesItsColumn) {
  PersonEntry before;
  before.surname = fixedText("前の人");
  before.birthYear = 1962;
  before.bloodType = kBloodO;
  before.sex = kMale;
  struct Case {
    std::size_t column;
    std::string cell;
  } cases[] = {
      {2, "40000"}, {2, "70000"},   {2, "-32769"}, {2, "1e+20"}, {2, "abc"}, {2, "1969年"}, {3, ""},   {4, "nan"},
      {5, "inf"},   {6, "32767.5"}, {8, "x"},      {10, ""},     {7, ""},    {7, "o"},      {11, "?"}, {12, ""},
  };
  // Each case starts from a fresh copy of before, and the result must be the damaged column's
  // index; 32767.5 rounds to 32768 and is refused.
  for (const Case& c : cases) {
    auto cells = listed();
    cells[c.column] = c.cell;
    PersonEntry picked = before;
    EXPECT_EQ(takeListedRecord(picked, cells), c.column) << c.cell;
    EXPECT_EQ(picked, before) << c.cell;
  }
  // The bounds -32768 and 32767 (reached from 32767.4) are taken, while one step past each is
  // refused above.
  auto edge = listed();
  edge[2] = "-32768";
  edge[6] = "32767.4";
  PersonEntry picked;
  EXPECT_EQ(takeListedRecord(picked, edge), std::nullopt);
  EXPECT_EQ(picked.birthYear, -32768);
  EXPECT_EQ(picked.birthMinute, 32767);
}

}  // namespace
}  // namespace tavi

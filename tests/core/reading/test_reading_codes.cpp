/*
 * Checks the decoders of reading codes: touyou letters to groups and polarities, syu codes to
 * digit and index, sign texts to numbers, and blood types to letters. Each maps an invalid input
 * to 0, except touyou, which gives group 0 with polarity +1.
 */
#include "core/reading/reading_codes.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(TouyouValue, GroupsAndPolarities) {
  const char* codes[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
  int16_t groups[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  int16_t polarities[] = {1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(touyouValue(codes[i]).group, groups[i]) << codes[i];
    EXPECT_EQ(touyouValue(codes[i]).polarity, polarities[i]) << codes[i];
  }
  for (const char* bad : {"", "L", "b", "BB"}) {
    EXPECT_EQ(touyouValue(bad).group, 0) << bad;
    EXPECT_EQ(touyouValue(bad).polarity, 1) << bad;
  }
}

TEST(SyuCodes, DigitAndIndex) {
  EXPECT_EQ(syuDigit("X7"), 7);
  EXPECT_EQ(syuDigit("Y7"), 7);
  EXPECT_EQ(syuDigit("Z7"), 7);
  EXPECT_EQ(syuIndex("X1"), 1);
  EXPECT_EQ(syuIndex("X9"), 9);
  // The index adds 9 for each letter after X: Y4 is 9 + 4 = 13, and Z9 is 18 + 9 = 27.
  EXPECT_EQ(syuIndex("Y1"), 10);
  EXPECT_EQ(syuIndex("Y4"), 13);
  EXPECT_EQ(syuIndex("Z9"), 27);
  for (const char* bad : {"", "X0", "W1", "X10", "x1"}) {
    EXPECT_EQ(syuIndex(bad), 0) << bad;
    EXPECT_EQ(syuDigit(bad), 0) << bad;
  }
}

TEST(SeiValue, OnlyTheTextsOneToTwelve) {
  EXPECT_EQ(seiValue("1"), 1);
  EXPECT_EQ(seiValue("12"), 12);
  // Only exact texts count: a leading zero, a blank or a value outside 1..12 gives 0.
  for (const char* bad : {"", "0", "13", "01", " 1", "1 "}) EXPECT_EQ(seiValue(bad), 0) << bad;
}

TEST(BloodLetters, ByCode) {
  EXPECT_EQ(bloodLetters(kBloodO), "O");
  EXPECT_EQ(bloodLetters(kBloodA), "A");
  EXPECT_EQ(bloodLetters(kBloodAB), "AB");
  EXPECT_EQ(bloodLetters(kBloodB), "B");
  EXPECT_EQ(bloodLetters(BloodType{}), "");
}

}  // namespace
}  // namespace tavi

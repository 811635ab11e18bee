/*
 * Checks the 27 mansions: the mansion of each lunar month's first day, the advance of one per day
 * with a wrap, and the codes X1 to Z9 with their names.
 */
#include <gtest/gtest.h>

#include "tools/yeardata/calendar/mansions.h"

namespace tavi::yeardata {
namespace {

TEST(Mansions, FirstDaysOfTheMonths) {
  const char* expected[12] = {"Z5", "Z7", "Z9", "X2", "X4", "X6", "X9", "Y3", "Y5", "Y7", "Z1", "Z3"};
  // Index i has code row "XYZ"[i / 9] and digit i % 9 + 1.
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(mansionCode(mansionOf(month, 1)), expected[month - 1]);
}

TEST(Mansions, LaterDaysAdvanceAndWrapAfterTheLast) {
  EXPECT_EQ(mansionCode(mansionOf(12, 3)), "Z5");  // 室
  EXPECT_EQ(mansionName(mansionOf(12, 3)), "室");
  EXPECT_EQ(mansionCode(mansionOf(3, 1)), "Z9");  // 胃, the last
  EXPECT_EQ(mansionCode(mansionOf(3, 2)), "X1");  // 昴, the first
  // Day 30 is 27 days after day 3, so the mansion comes round to the same one.
  EXPECT_EQ(mansionCode(mansionOf(1, 30)), mansionCode(mansionOf(1, 3)));
}

TEST(Mansions, CodesInOrderFromX1ToZ9) {
  EXPECT_EQ(mansionCode(0), "X1");
  EXPECT_EQ(mansionCode(8), "X9");
  EXPECT_EQ(mansionCode(9), "Y1");
  EXPECT_EQ(mansionCode(26), "Z9");
  EXPECT_EQ(mansionName(0), "昴");
  EXPECT_EQ(mansionName(26), "胃");
}

}  // namespace
}  // namespace tavi::yeardata

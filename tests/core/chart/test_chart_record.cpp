/*
 * Checks two chart_record helpers. wrapToRange folds any integer into 1..n, and adjustSign keeps a
 * sign, or moves it to the next one (12 wraps to 1), depending on whether the birth falls after
 * the change minute. The change moment here is day 20 at 15:30. Signs of any size, sign or decimal
 * form still yield a sign.
 */
#include "core/chart/chart_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace tavi {
namespace {

TEST(WrapToRange, ReducesIntoOneToN) {
  // For example, 13 gives 1, 0 gives 12, -1 gives 11 and 25 gives 1.
  EXPECT_EQ(wrapToRange(13, 12), 1);
  EXPECT_EQ(wrapToRange(12, 12), 12);
  EXPECT_EQ(wrapToRange(1, 12), 1);
  EXPECT_EQ(wrapToRange(0, 12), 12);
  EXPECT_EQ(wrapToRange(-1, 12), 11);
  EXPECT_EQ(wrapToRange(25, 12), 1);
}

TEST(AdjustSign, TakesTheNextSignAfterTheChangeMinute) {
  struct Case {
    const char* sign;
    int16_t day, hour, minute;
    const char* expected;
  } cases[] = {
      {"1", 20, 15, 30, "1"},  {"1", 20, 15, 31, "2"}, {"1", 20, 16, 0, "2"},  {"1", 19, 15, 59, "1"},
      {"12", 20, 23, 0, "1"},  {"1", 20, 24, 0, "2"},  {"1", 20, 14, 59, "1"}, {"01", 20, 15, 31, "2"},
      {"01", 20, 15, 0, "01"}, {"", 20, 16, 0, "1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(adjustSign(c.sign, c.day, c.hour, c.minute, 20, 15, 30), c.expected)
        << c.sign << " " << c.day << " " << c.hour << ":" << c.minute;
}

TEST(AdjustSign, AnyNumberAfterTheChangeGivesASign) {
  struct Case {
    std::string sign;
    const char* expected;
  } cases[] = {
      {std::string(400, '9'), "7"},        // the largest 64-bit number, plus one, reduced
      {"-" + std::string(400, '9'), "4"},  // the smallest
      {"23511181111111118111", "7"},      {"0." + std::string(330, '0') + "1", "1"}, {"-1", "12"},
  };
  // Numbers far past 64 bits, negative numbers and decimals all reduce to a sign from 1 to 12.
  for (const Case& c : cases) EXPECT_EQ(adjustSign(c.sign, 20, 16, 0, 20, 15, 30), c.expected) << c.sign.substr(0, 20);
}

}  // namespace
}  // namespace tavi

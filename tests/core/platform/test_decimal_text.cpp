#include "core/platform/decimal_text.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(LeadingNumber, TakesTheNumberAtTheStart) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0}, {"abc", 0}, {" 1", 1}, {"1abc", 1}, {"  -2.5x", -2.5}, {"0.9", 0.9}, {"１２", 12},
      {"+3", 3}, {".5", 0.5}, {"-", 0}, {"1 2", 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(roundHalfEven(0.5), 0);
  EXPECT_EQ(roundHalfEven(1.5), 2);
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(2.6), 3);
}

TEST(ParseInt16, AcceptsWholeNumbersInRangeOnly) {
  EXPECT_EQ(parseInt16("37"), 37);
  EXPECT_EQ(parseInt16(" -5 "), -5);
  EXPECT_EQ(parseInt16("32767"), 32767);
  EXPECT_EQ(parseInt16("-32768"), -32768);
  for (const char* bad : {"", " ", "32768", "-32769", "1a", "1.5", "abc", "+", "1234567"})
    EXPECT_FALSE(parseInt16(bad)) << bad;
}

}  // namespace
}  // namespace tavi

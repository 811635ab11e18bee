/*
 * Checks three functions: leadingNumber, which reads the number at the start of a text;
 * roundHalfEven, which rounds a double to a long long with ties going to the even neighbour; and
 * parseInt16, which accepts only a text that is one integer within int16_t, blanks around it
 * allowed.
 */
#include "core/platform/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tavi {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr long long kMax = std::numeric_limits<long long>::max();
constexpr long long kMin = std::numeric_limits<long long>::min();

TEST(LeadingNumber, TakesTheNumberAtTheStart) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},   {"abc", 0},  {" 1", 1}, {"1abc", 1}, {"  -2.5x", -2.5}, {"0.9", 0.9}, {"１２", 12},
      {"+3", 3}, {".5", 0.5}, {"5.", 5}, {"-", 0},    {"1 2", 1},        {"+-1", 0},   {"00012", 12},
  };
  // Leading blanks are skipped, full-width digits count, one sign is allowed and reading stops at
  // the first other character, so "+-1" and "-" give 0.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

TEST(LeadingNumber, NumbersBeyondADoubleSaturate) {
  // 309 nines is about 1e309, above the largest double of about 1.8e308. The tiny value, about
  // 1e-331, lies below the smallest subnormal of about 4.9e-324 and so reads as 0.
  const std::string nines(309, '9');                            // above the largest double
  const std::string tiny = "0." + std::string(330, '0') + "1";  // below the smallest one
  struct Case {
    std::string text;
    double value;
  } cases[] = {
      {nines, kInf},
      {"-" + nines + "x", -kInf},
      {"  " + nines + ".5", kInf},
      {"0000" + nines, kInf},
      {tiny, 0},
      {"-" + tiny, 0},
      {"000." + std::string(400, '0'), 0},
      {"1" + std::string(300, '0'), 1e300},  // long but in range
  };
  for (const Case& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << c.text.substr(0, 20);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(roundHalfEven(0.5), 0);
  EXPECT_EQ(roundHalfEven(1.5), 2);
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(2.6), 3);
}

// Anything from 2^63 up, infinity included, gives kMax; anything at or below -2^63 gives kMin; NaN
// gives 0.
TEST(RoundHalfEven, OutOfRangeSaturatesAndNanIsZero) {
  struct Case {
    double value;
    long long expected;
  } cases[] = {
      {2.3511181111111118e19, kMax},
      {9223372036854775808.0, kMax},
      {kInf, kMax},
      {-9223372036854775808.0, kMin},
      {-1e300, kMin},
      {-kInf, kMin},
      {9223372036854774784.0, 9223372036854774784LL},  // the largest double below 2^63
      {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
}

TEST(ParseInt16, AcceptsWholeNumbersInRangeOnly) {
  struct Case {
    const char* text;
    int16_t value;
  } good[] = {
      {"37", 37},
      {" -5 ", -5},
      {"32767", 32767},
      {"-32768", -32768},
      {"0000001", 1},
      {"+0000000000000000000032767", 32767},
      {"-00000032768", -32768},
      {"000", 0},
  };
  for (const Case& c : good) EXPECT_EQ(parseInt16(c.text), c.value) << c.text;
  // Leading zeros and a sign do not count against length. A value outside -32768..32767, a blank
  // inside the number or any other character rejects the text.
  for (const char* bad : {"", " ", "32768", "-32769", "1a", "1.5", "abc", "+", "1234567", "99999999999999999999999",
                          "00032768", "- 1", "1 1"})
    EXPECT_FALSE(parseInt16(bad)) << bad;
}

}  // namespace
}  // namespace tavi

#include <gtest/gtest.h>

#include "tools/yeardata/calendar/lunisolar_months.h"

namespace tavi::yeardata {
namespace {

// Months written as the principal term longitudes they hold.
std::vector<MonthTerms> months(std::initializer_list<std::vector<int>> terms) {
  std::vector<MonthTerms> result;
  for (const auto& t : terms) result.push_back(MonthTerms{t});
  return result;
}

std::vector<MonthName> names(std::initializer_list<MonthName> list) { return list; }

TEST(LunisolarMonths, PrincipalTermsGiveTheMonthNumbers) {
  EXPECT_EQ(monthOfPrincipalTerm(330), 1);
  EXPECT_EQ(monthOfPrincipalTerm(0), 2);
  EXPECT_EQ(monthOfPrincipalTerm(90), 5);
  EXPECT_EQ(monthOfPrincipalTerm(270), 11);
  EXPECT_EQ(monthOfPrincipalTerm(300), 12);
}

TEST(LunisolarMonths, AYearOfTwelveMonthsIsNumberedInOrder) {
  // The 9th month lacks its term, the 10th holds two: with two months between the
  // fixed 8th and 11th no leap month is needed, so they are numbered in order.
  auto named = nameLunisolarMonths(
      months({{240}, {270}, {300}, {330}, {0}, {30}, {60}, {90}, {120}, {150}, {180}, {}, {210, 240}, {270}}));
  EXPECT_EQ(named.first, 1);
  EXPECT_EQ(named.names, names({{11}, {12}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}}));
}

TEST(LunisolarMonths, TheMonthWithoutATermBetweenThreeIsTheLeapMonth) {
  auto named = nameLunisolarMonths(
      months({{270}, {300}, {330}, {0}, {30}, {60}, {90}, {}, {120}, {150}, {180}, {210}, {240}, {270}}));
  EXPECT_EQ(named.first, 0);
  EXPECT_EQ(named.names, names({{11}, {12}, {1}, {2}, {3}, {4}, {5}, {5, true}, {6}, {7}, {8}, {9}, {10}}));
}

TEST(LunisolarMonths, WhereTheRuleFailsTheYearFollowsTheLeap11Convention) {
  // Shaped like 2032 to 2034: only one month between the fixed 8th and 11th, then
  // four months between the 11th and the 2nd.
  auto named = nameLunisolarMonths(
      months({{270}, {300},      {330}, {0}, {30}, {60}, {90}, {120}, {150}, {},    {180}, {210}, {240, 270},
              {},    {300, 330}, {},    {0}, {30}, {60}, {90}, {120}, {150}, {180}, {210}, {240}, {270}}));
  std::vector<MonthName> expected;
  for (int number : {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) expected.push_back({number, false, true});
  expected.push_back({11, false, true});
  expected.push_back({11, true, true});
  for (int number : {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) expected.push_back({number, false, true});
  EXPECT_EQ(named.names, expected);
}

TEST(LunisolarMonths, NeedsTwoWinterSolsticeMonths) {
  EXPECT_THROW(nameLunisolarMonths(months({{240}, {270}, {300}})), std::runtime_error);
}

}  // namespace
}  // namespace tavi::yeardata

/*
 * Checks the kInitials table: there are 44 distinct codes, kana and chart cells, each option
 * number equals row*5+column+1 of a five-column chart, and the numbers 37 and 39 are never used.
 */
#include "core/entry/initials.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace tavi {
namespace {

TEST(Initials, FillTheKanaChartOnceEach) {
  std::set<std::string_view> codes, kana;
  std::set<std::pair<int, int>> cells;
  std::set<int> numbers;
  for (const Initial& i : kInitials) {
    codes.insert(i.code);
    kana.insert(i.kana);
    cells.insert({i.row, i.column});
    numbers.insert(i.optionNumber);
    EXPECT_EQ(i.optionNumber, i.row * 5 + i.column + 1) << i.kana;  // the chart's reading order
  }
  EXPECT_EQ(codes.size(), 44u);
  EXPECT_EQ(kana.size(), 44u);
  EXPECT_EQ(cells.size(), 44u);
  EXPECT_FALSE(numbers.count(37));
  EXPECT_FALSE(numbers.count(39));
}

}  // namespace
}  // namespace tavi

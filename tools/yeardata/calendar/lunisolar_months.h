#pragma once
// The month names of the Japanese lunisolar calendar (旧暦) by the rule of the 天保暦.
//
// A month runs from the JST day of one new moon up to the day before the next; it
// holds a principal term when the term's JST day lies within it. The months holding
// the winter solstice (270°), the spring equinox (0°), the summer solstice (90°) and
// the autumn equinox (180°) are the 11th, 2nd, 5th and 8th. Between two of these fixed
// months lie two months, numbered in order, or three, of which the one without a
// principal term is the leap month (閏月) of the month before it; each of the other two
// then holds the principal term of its number.
//
// Where the rule cannot be met (the months from the winter solstice month of 2032 to
// that of 2034), the year from one winter solstice month to the next is numbered by
// the 閏11月 convention that Japan's calendar association recommended in 2015: its
// months follow each other from the 11th, and a year of 13 months makes its first
// month without a principal term (after the 11th) the leap month of the month before.
#include <vector>

namespace tavi::yeardata {

struct MonthTerms {
  std::vector<int> principalTerms;  // longitudes (0, 30, ..., 330) of the principal terms it holds
};

struct MonthName {
  int number = 0;  // 1 to 12
  bool leap = false;
  bool byConvention = false;  // true where the 閏11月 convention named the month
  bool operator==(const MonthName&) const = default;
};

struct NamedMonths {
  int first = 0;                 // index of the first named month: the first winter solstice month
  std::vector<MonthName> names;  // months first .. up to the last winter solstice month (excluded)
};

// Names the months of a run of consecutive months. Only whole years from one winter
// solstice month to the next are named; throws std::runtime_error when fewer than two
// winter solstice months are given.
NamedMonths nameLunisolarMonths(const std::vector<MonthTerms>& months);

// The month number a principal term gives its month: 330° (雨水) gives 1, 0° (春分) 2,
// ..., 300° (大寒) 12.
int monthOfPrincipalTerm(int longitude);

}  // namespace tavi::yeardata

/*
 * Names lunisolar months from the principal terms each one holds. The months are split into years
 * between consecutive months that hold the winter solstice (270°), and each year is named by the
 * 天保暦 rule. Under that rule, months holding 270°, 0°, 90° and 180° are fixed as 11, 2, 5 and 8.
 * Each gap between fixed months must hold two months, or three with exactly one lacking principal
 * terms, which becomes the leap month. A year the rule cannot name falls back to the 閏11月
 * convention, and every month it names is flagged byConvention.
 */
#include "tools/yeardata/calendar/lunisolar_months.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace tavi::yeardata {
namespace {

constexpr int kWinterSolstice = 270;

// 12 wraps to 1.
int nextNumber(int number) { return number % 12 + 1; }

bool holds(const MonthTerms& month, int longitude) {
  return std::find(month.principalTerms.begin(), month.principalTerms.end(), longitude) != month.principalTerms.end();
}

// 11, 2, 5 or 8 for a month holding a solstice or an equinox, else 0.
int fixedNumber(const MonthTerms& month) {
  for (int longitude : {270, 0, 90, 180})
    if (holds(month, longitude)) return monthOfPrincipalTerm(longitude);
  return 0;
}

// The months strictly between two fixed months numbered `from` and from + 3, by the
// 天保暦 rule; nullopt when the rule cannot be met.
std::optional<std::vector<MonthName>> nameBetweenFixed(const std::vector<MonthTerms>& months, int begin, int end,
                                                       int from) {
  int count = end - begin;
  std::vector<MonthName> names;
  int number = from;
  if (count == 2) {
    // Two plain months follow `from`; for example, from 11 gives 12 and then 1.
    for (int i = 0; i < 2; ++i) names.push_back({number = nextNumber(number), false});
  } else if (count == 3) {
    int lacking = 0, leapAt = -1;
    for (int i = 0; i < 3; ++i)
      if (months[begin + i].principalTerms.empty()) ++lacking, leapAt = i;
    if (lacking != 1) return std::nullopt;
    for (int i = 0; i < 3; ++i) {
      // The month without principal terms repeats the previous number as a leap month. From 2,
      // months [A, empty, C] give 3, 閏3 and 4.
      if (i == leapAt)
        names.push_back({number, true});
      else
        names.push_back({number = nextNumber(number), false});
    }
  } else {
    return std::nullopt;
  }
  return names;
}

// One year from the winter solstice month `begin` to the next one `end`, by the rule.
std::optional<std::vector<MonthName>> nameYearByRule(const std::vector<MonthTerms>& months, int begin, int end) {
  std::vector<MonthName> names{{11, false}};
  int fixedAt = begin;
  for (int expected : {2, 5, 8, 11}) {
    int next = fixedAt + 1;
    while (next < end && fixedNumber(months[next]) == 0) ++next;
    if (fixedNumber(months[next]) != expected) return std::nullopt;
    auto between = nameBetweenFixed(months, fixedAt + 1, next, names.back().number);
    if (!between) return std::nullopt;
    names.insert(names.end(), between->begin(), between->end());
    if (expected != 11) names.push_back({expected, false});  // the next 11th begins the next year
    fixedAt = next;
  }
  return names;
}

// The same year by the 閏11月 convention.
std::vector<MonthName> nameYearByConvention(const std::vector<MonthTerms>& months, int begin, int end) {
  // Thirteen months from solstice to solstice need a leap month, and the first month lacking
  // principal terms takes it.
  bool leapDue = end - begin == 13;
  std::vector<MonthName> names{{11, false, true}};
  for (int i = begin + 1; i < end; ++i) {
    if (leapDue && months[i].principalTerms.empty()) {
      names.push_back({names.back().number, true, true});
      leapDue = false;
    } else {
      names.push_back({nextNumber(names.back().number), false, true});
    }
  }
  return names;
}

}  // namespace

// 270 gives (9 + 1) % 12 + 1 = 11, 0 gives 2, 90 gives 5, 180 gives 8 and 330 gives 1.
int monthOfPrincipalTerm(int longitude) { return (longitude / 30 + 1) % 12 + 1; }

NamedMonths nameLunisolarMonths(const std::vector<MonthTerms>& months) {
  std::vector<int> solsticeMonths;
  for (int i = 0; i < static_cast<int>(months.size()); ++i)
    if (holds(months[i], kWinterSolstice)) solsticeMonths.push_back(i);
  if (solsticeMonths.size() < 2) throw std::runtime_error("the months do not span a whole lunisolar year");

  NamedMonths result;
  // Naming starts at the first solstice month. Months before it, and those from the last solstice
  // month on, get no names.
  result.first = solsticeMonths.front();
  for (std::size_t y = 0; y + 1 < solsticeMonths.size(); ++y) {
    int begin = solsticeMonths[y], end = solsticeMonths[y + 1];
    auto names = nameYearByRule(months, begin, end);
    if (!names) names = nameYearByConvention(months, begin, end);
    result.names.insert(result.names.end(), names->begin(), names->end());
  }
  return result;
}

}  // namespace tavi::yeardata

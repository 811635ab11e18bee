/*
 * Computes solar terms, new moons and named lunisolar months once for a run of years, then answers
 * day lookups by binary search over these sorted tables. The constructor first fills terms_ and
 * the parallel termMinutes_, then newMoons_. It then hands each month's principal terms to
 * nameLunisolarMonths and turns the result into months_. Term lookups step back from
 * firstTermFrom, so they rely on the extra year of terms computed before firstYear. Work is split
 * with runInChunks, and each chunk makes its own Ephemeris.
 */
#include "tools/yeardata/calendar/almanac.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/yeardata/calendar/civil_date.h"
#include "tools/yeardata/calendar/day_notes.h"
#include "tools/yeardata/calendar/lunisolar_months.h"
#include "tools/yeardata/calendar/new_moons.h"
#include "tools/yeardata/calendar/parallel.h"

namespace tavi::yeardata {
namespace {

// Term indices count 15° steps from 春分, so 21 × 15 = 315°.
constexpr int kSpringTerm = 21;  // 立春, 315°

// Each year gets its own slot, so chunks write disjoint elements without locking. The slots are
// flattened in year order, and the lookups assume the result is ascending in time.
std::vector<SolarTerm> computeTerms(int firstYear, int lastYear, int threads) {
  std::vector<std::vector<SolarTerm>> byYear(lastYear - firstYear + 1);
  runInChunks(static_cast<int>(byYear.size()), threads, [&](int begin, int end) {
    Ephemeris ephemeris;
    for (int i = begin; i < end; ++i) byYear[i] = solarTermsFromEquinox(ephemeris, firstYear + i);
  });
  std::vector<SolarTerm> terms;
  for (const auto& year : byYear) terms.insert(terms.end(), year.begin(), year.end());
  return terms;
}

std::vector<double> computeNewMoons(double from, double to, int threads) {
  // Pads by one lunation at each end. For example, if lunationNear gives 100 and 140, then first
  // is 99 and the size is 141 − 99 + 1 = 43.
  int first = lunationNear(from) - 1;
  std::vector<double> newMoons(lunationNear(to) + 1 - first + 1);
  runInChunks(static_cast<int>(newMoons.size()), threads, [&](int begin, int end) {
    Ephemeris ephemeris;
    for (int i = begin; i < end; ++i) newMoons[i] = newMoonOfLunation(ephemeris, first + i);
  });
  return newMoons;
}

// Turns (day, minute) into one integer that orders like the pair. It uses int64 because a day near
// 2,460,000 times 1440 exceeds the int32 range.
int64_t minuteKey(const JstMinute& time) { return int64_t{time.dayNumber} * 1440 + time.minuteOfDay; }

int lunarYear(int firstDay, int number) {
  CivilDate start = civilDate(firstDay);
  // The 11th and 12th months (and their leap months) that begin in January or
  // February belong to the year before.
  return number >= 11 && start.month <= 2 ? start.year - 1 : start.year;
}

}  // namespace

Almanac::Almanac(int firstYear, int lastYear, int threads) : firstYear_(firstYear), lastYear_(lastYear) {
  // Terms from the year before and the year after let lookups near 1 January or 31 December find a
  // term on either side.
  terms_ = computeTerms(firstYear - 1, lastYear + 1, threads);
  for (const SolarTerm& term : terms_) termMinutes_.push_back(minuteKey(jstMinute(term.jdUt)));
  newMoons_ = computeNewMoons(jstMidnight(dayNumber({firstYear - 1, 10, 1})),
                              jstMidnight(dayNumber({lastYear + 2, 1, 31})), threads);

  // The principal terms each month holds, a month running from one new moon's day to the next.
  std::vector<MonthTerms> monthTerms(newMoons_.size() - 1);
  for (const SolarTerm& term : terms_) {
    if (!term.principal()) continue;
    int day = jstMinute(term.jdUt).dayNumber;
    // Finds the first new moon whose JST day is later than the term's day. The term therefore
    // belongs to the month starting at the new moon before it, and a term on the new moon's own
    // day goes to that new month. Comparing days rather than instants keeps the hour of each event
    // from mattering.
    auto after = std::upper_bound(newMoons_.begin(), newMoons_.end(), day,
                                  [](int d, double newMoon) { return d < jstMinute(newMoon).dayNumber; });
    std::size_t month = after - newMoons_.begin();
    // Index 0 lies before the first new moon's day, and the size lies past the last one; terms
    // there are dropped.
    if (month >= 1 && month < newMoons_.size()) monthTerms[month - 1].principalTerms.push_back(term.longitude());
  }

  // named.first is the index in newMoons_ of the first named month, so names[i] pairs with
  // newMoons_[first + i].
  NamedMonths named = nameLunisolarMonths(monthTerms);
  for (std::size_t i = 0; i < named.names.size(); ++i) {
    const MonthName& name = named.names[i];
    LunarMonth month;
    month.newMoonUt = newMoons_[named.first + i];
    month.firstDay = jstMinute(month.newMoonUt).dayNumber;
    month.number = name.number;
    month.leap = name.leap;
    month.byConvention = name.byConvention;
    month.year = lunarYear(month.firstDay, month.number);
    months_.push_back(month);
  }
}

void Almanac::checkCovered(int dayNumber) const {
  // Both ends are inclusive: 1 January of firstYear to 31 December of lastYear.
  if (dayNumber < yeardata::dayNumber({firstYear_, 1, 1}) || dayNumber > yeardata::dayNumber({lastYear_, 12, 31}))
    throw std::out_of_range("day " + std::to_string(dayNumber) + " lies outside the years of the almanac");
}

std::vector<SolarTerm>::const_iterator Almanac::firstTermFrom(int64_t key) const {
  // Looks up the same offset in terms_ that lower_bound found in termMinutes_, which relies on the
  // two vectors being index-aligned. It gives end() when no term is that late.
  return terms_.begin() + (std::lower_bound(termMinutes_.begin(), termMinutes_.end(), key) - termMinutes_.begin());
}

const LunarMonth& Almanac::lunarMonthOf(int dayNumber) const {
  checkCovered(dayNumber);
  // The result is the last month whose first day is on or before the day.
  auto after = std::upper_bound(months_.begin(), months_.end(), dayNumber,
                                [](int day, const LunarMonth& month) { return day < month.firstDay; });
  return *(after - 1);
}

SolarMonth Almanac::solarMonthOf(int dayNumber) const {
  checkCovered(dayNumber);
  // Starts from the first term at or after 00:00 of the next day. Stepping back skips principal
  // terms and so reaches the last sectional term falling on or before this day, which means a 節気
  // at 23:00 already starts the new month on its own day.
  auto term = firstTermFrom(minuteKey({dayNumber + 1, 0}));
  do --term;
  while (term->principal());
  // For example, 立春 (21) gives 0, 啓蟄 (23) gives 2 / 2 = 1, and 小寒 (19) gives (19 − 21 + 24) % 24 /
  // 2 = 11.
  int monthsSinceSpring = (term->index - kSpringTerm + 24) % 24 / 2;
  int termYear = jstMinute(term->jdUt).date().year;
  // 小寒, in January, begins the last month of the year that began at the 立春 before.
  return SolarMonth{monthsSinceSpring == 11 ? termYear - 1 : termYear, monthsSinceSpring};
}

const SolarTerm* Almanac::termOnDay(int dayNumber) const {
  // The day is not range-checked here. When two terms share a day, the earlier one is returned.
  auto term = firstTermFrom(minuteKey({dayNumber, 0}));
  return term != terms_.end() && jstMinute(term->jdUt).dayNumber == dayNumber ? &*term : nullptr;
}

double Almanac::newMoonBefore(double jdUt) const {
  // upper_bound makes a new moon exactly at jdUt count as before it.
  auto after = std::upper_bound(newMoons_.begin(), newMoons_.end(), jdUt);
  if (after == newMoons_.begin()) throw std::out_of_range("no new moon computed before this instant");
  return *(after - 1);
}

int Almanac::signNumberAt(const JstMinute& time) const {
  // Stepping back from the first term whose minute is at or after the key reaches the last
  // principal term strictly before it. For a term at minute 720, a query at 720 still gives the
  // old sign and a query at 721 gives the new one.
  auto term = firstTermFrom(minuteKey(time));
  do --term;
  while (!term->principal());
  return signNumberOfTerm(term->longitude());
}

const SolarTerm& Almanac::signChangeIn(int year, int month) const {
  int first = dayNumber({year, month, 1});
  int end = first + daysInMonth(year, month);
  const SolarTerm* found = nullptr;
  int count = 0;
  // Scans the terms whose JST day lies between the 1st of the month and the 1st of the next month,
  // keeping the last principal one found.
  for (auto term = firstTermFrom(minuteKey({first, 0})); term != terms_.end() && jstMinute(term->jdUt).dayNumber < end;
       ++term)
    if (term->principal()) found = &*term, ++count;
  if (count != 1)
    throw std::runtime_error("the Sun enters " + std::to_string(count) + " signs in " + std::to_string(year) + "-" +
                             std::to_string(month));
  return *found;
}

}  // namespace tavi::yeardata

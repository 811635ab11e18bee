#pragma once
// The columns of a ranking as they are shown, printed and written (kRankHeadings), and
// the ranking ordered by any of them.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/entry/pair_side.h"
#include "core/ranking/ranking.h"

namespace tavi {

inline constexpr std::size_t kRankColumnCount = 12;

// The columns, in the order of kRankHeadings.
enum class RankColumn : std::size_t {
  Initial,
  Num,
  Name,
  BirthDate,
  CompatTotal,
  Verdict,
  BondDistance,
  Bond,
  Liking,
  Personality,
  LikedBy,
  PersonalityByOther,
};

// The texts of a ranked person's columns: numbers in decimal, the birth date as
// 1962-01-08, the verdict and the bond as the compatibility window has them, the
// personality grades as the summary window has them.
std::array<std::string, kRankColumnCount> rankedCells(const RankedPerson& person, PairSide rankedSide);

// The persons as a CSV file: UTF-8 with a byte order mark, the headings of kRankHeadings,
// then one record per person, each ending in CRLF.
std::string rankingCsv(const std::vector<const RankedPerson*>& persons, PairSide rankedSide);

// Orders the persons by a column: numbers by value, the birth date by date, the table by
// its place, a phrase by the number it grades; persons equal in it keep the default order.
void sortRanking(std::vector<RankedPerson>& persons, RankColumn column, bool descending);

}  // namespace tavi

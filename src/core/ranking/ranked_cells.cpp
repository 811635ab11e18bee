/*
 * Turns ranked persons into the twelve column texts, writes them as CSV lines and orders the
 * ranking by a chosen column. rankedCells builds one row in RankColumn order. rankingCsv writes
 * the headings and one such row per person. sortRanking first sorts by rankedBefore, then sorts
 * stably by the column, so ties keep that default order.
 */
#include "core/ranking/ranked_cells.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>

#include "core/results/compatibility_text.h"
#include "core/results/liking_texts.h"
#include "core/store/csv_text.h"
#include "resources/texts/command_line_texts.h"

namespace tavi {

std::array<std::string, kRankColumnCount> rankedCells(const RankedPerson& p, PairSide rankedSide) {
  char date[32];
  // Year 1962, month 1 and day 8 give "1962-01-08".
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", p.birthYear, p.birthMonth, p.birthDay);
  CompatibilityText compatibility = compatibilityTextOf(p.compatTotal, p.bondDistance, true);
  return {std::string(p.initial),
          std::to_string(p.num),
          p.name,
          date,
          std::to_string(p.compatTotal),
          std::move(compatibility.verdict),
          std::to_string(p.bondDistance),
          std::move(compatibility.bond),
          std::to_string(p.ofOther.likingTotal),
          std::string(aspectPhrases(p.ofOther, rankedSide).personality),
          std::to_string(p.byOther.likingTotal),
          std::string(aspectPhrases(p.byOther, otherSide(rankedSide)).personality)};
}

std::string rankingCsv(const std::vector<const RankedPerson*>& persons, PairSide rankedSide) {
  std::string csv = "\xEF\xBB\xBF";
  auto line = [&csv](const auto& fields) {
    bool first = true;
    for (const auto& field : fields) {
      // exchange returns the old flag and clears it, so every field but the first gets a comma
      // before it.
      if (!std::exchange(first, false)) csv += ',';
      appendCsvField(csv, field);
    }
    csv += "\r\n";
  };
  line(texts::kRankHeadings);
  for (const RankedPerson* person : persons) line(rankedCells(*person, rankedSide));
  return csv;
}

void sortRanking(std::vector<RankedPerson>& persons, RankColumn column, bool descending) {
  // What each column orders by: a number, or a date as one.
  auto key = [column](const RankedPerson& p) -> long {
    switch (column) {
      case RankColumn::Initial: return static_cast<long>(p.table);
      case RankColumn::Num: return p.num;
      case RankColumn::Name: return 0;  // ordered by text below
      // 1962-01-08 gives (196200 + 1) * 100 + 8 = 19620108, so dates order as numbers.
      case RankColumn::BirthDate: return (p.birthYear * 100L + p.birthMonth) * 100L + p.birthDay;
      case RankColumn::CompatTotal:
      case RankColumn::Verdict: return p.compatTotal;
      case RankColumn::BondDistance:
      case RankColumn::Bond: return p.bondDistance;
      case RankColumn::Liking: return p.ofOther.likingTotal;
      case RankColumn::Personality: return p.ofOther.personalityScore;
      case RankColumn::LikedBy: return p.byOther.likingTotal;
      case RankColumn::PersonalityByOther: return p.byOther.personalityScore;
    }
    return 0;
  };
  // The default order comes first, so the stable sort below leaves persons equal in the column in
  // that order, when descending too.
  std::sort(persons.begin(), persons.end(), rankedBefore);
  std::stable_sort(persons.begin(), persons.end(), [&](const RankedPerson& a, const RankedPerson& b) {
    // Names compare by their bytes.
    if (column == RankColumn::Name) return descending ? b.name < a.name : a.name < b.name;
    return descending ? key(b) < key(a) : key(a) < key(b);
  });
}

}  // namespace tavi

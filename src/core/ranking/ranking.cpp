/*
 * Ranks one stored person against every stored person of the other sex. rankAgainstStore visits
 * the store's records and scores each pair through scoreStoredPair with the man first. It fills a
 * RankedPerson whose two score sets are seen from the ranked person, then sorts the list by
 * rankedBefore. Records that cannot be read or whose chart is damaged are only counted, and a
 * progress callback may stop the walk.
 */
#include "core/ranking/ranking.h"

#include <algorithm>
#include <tuple>

#include "core/entry/person_name.h"
#include "core/store/dbase.h"
#include "core/store/store_tables.h"

namespace tavi {
namespace {

ChartCodes codesOf(const StoredChart& chart) { return {chart.seiNumber, chart.touyouCode, chart.syuCode}; }

std::size_t tableOrder(std::string_view initial) {
  // A name not in kStoreTableNames gets its size, so it sorts after every known table.
  return static_cast<std::size_t>(std::find(kStoreTableNames.begin(), kStoreTableNames.end(), initial) -
                                  kStoreTableNames.begin());
}

// Records read between two reports of progress.
constexpr std::size_t kProgressStep = 4096;

}  // namespace

int16_t lowerLiking(const RankedPerson& person) {
  return std::min(person.ofOther.likingTotal, person.byOther.likingTotal);
}

bool rankedBefore(const RankedPerson& a, const RankedPerson& b) {
  auto key = [](const RankedPerson& p) {
    // Negating puts higher compatibility and liking first: totals 40 and 30 give -40 < -30. The
    // int16_t values widen to int, so -32768 negates without overflow.
    return std::tuple(-p.compatTotal, -lowerLiking(p), p.bondDistance, p.table, p.num);
  };
  return key(a) < key(b);
}

PairScores scoreStoredPair(const StoredRecord& person, const StoredRecord& other, ExperienceAnswers answers) {
  const bool personFirst = rankedSideOf(person.person.sex) == PairSide::First;
  const StoredRecord& man = personFirst ? person : other;
  const StoredRecord& woman = personFirst ? other : person;
  return scorePair(man.person, codesOf(man.chart), woman.person, codesOf(woman.chart), answers);
}

std::optional<Ranking> rankAgainstStore(DBase& store, const StoredRecord& person, ExperienceAnswers answers,
                                        const RankingProgress& progress) {
  Ranking ranking;
  const bool personFirst = rankedSideOf(person.person.sex) == PairSide::First;
  std::size_t read = 0;
  bool stopped = false;
  std::string_view table;  // the table being read, and its place
  std::size_t tablePlace = 0;
  store.visitStoredRecords([&](std::string_view initial, int32_t num, const StoredRead& stored) {
    if (stopped) return;
    // read only counts when a progress is given; it is asked at the 4096th, 8192nd and each
    // further 4096th record. Once stopped, every later call returns at once.
    if (progress && ++read % kProgressStep == 0 && !progress(read)) {
      stopped = true;
      return;
    }
    const auto* other = std::get_if<StoredRecord>(&stored);
    // Same-sex records leave before the damage check, so only unreadable or other-sex records
    // count as damaged.
    if (other && other->person.sex == person.person.sex) return;
    if (!other || !other->chartIntact) {
      ++ranking.damaged;
      return;
    }
    PairScores scores = scoreStoredPair(person, *other, answers);
    RankedPerson& ranked = ranking.persons.emplace_back();
    // The place is looked up again only when the table name differs from the previous record's.
    if (initial != table) {
      table = initial;
      tablePlace = tableOrder(initial);
    }
    ranked.initial = initial;
    ranked.table = tablePlace;
    ranked.num = num;
    ranked.name = personName(other->person);
    ranked.birthYear = other->person.birthYear;
    ranked.birthMonth = other->person.birthMonth;
    ranked.birthDay = other->person.birthDay;
    ranked.ofOther = personFirst ? scores.scores12 : scores.scores21;
    ranked.byOther = personFirst ? scores.scores21 : scores.scores12;
    ranked.compatTotal = scores.compat.compatTotal;
    ranked.bondDistance = scores.compat.syuDistance;
  });
  if (stopped) return std::nullopt;
  std::sort(ranking.persons.begin(), ranking.persons.end(), rankedBefore);
  return ranking;
}

}  // namespace tavi

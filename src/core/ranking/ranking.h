#pragma once
// 相性ランキング: one stored person against every stored person of the other sex, each pair
// computed from the stored chart columns as a reading of the two computes it (the man as the
// first person, the woman as the second).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/pair_side.h"
#include "core/pair/compute_reading.h"
#include "core/reading/score_set.h"
#include "core/store/stored_record.h"

namespace tavi {

class DBase;

struct RankedPerson {
  std::string_view initial;  // the table, a name of kStoreTableNames
  std::size_t table = 0;     // its place in kStoreTableNames
  int32_t num = 0;           // as stored
  std::string name;          // "山田 太郎"
  int16_t birthYear = 0;
  int16_t birthMonth = 0;
  int16_t birthDay = 0;
  ScoreSet ofOther;  // what the ranked person feels about this one
  ScoreSet byOther;  // what this one feels about the ranked person
  int16_t compatTotal = 0;
  int16_t bondDistance = 0;  // the compatibility's syuDistance: the nearer, the deeper the bond
};

// The side of a pair the ranked person takes in every reading: the man's is the first.
constexpr PairSide rankedSideOf(Sex sex) { return sex == kMale ? PairSide::First : PairSide::Second; }

// The lower of the two likings.
int16_t lowerLiking(const RankedPerson& person);

// The default order: the compatibility score (highest first), then the lower of the two
// likings (highest first), then the bond (nearest first), then the table in the fixed order
// and the number.
bool rankedBefore(const RankedPerson& a, const RankedPerson& b);

struct Ranking {
  std::vector<RankedPerson> persons;  // in the default order
  std::size_t damaged = 0;            // stored persons left out: a value or the stored chart damaged
};

// Whether to go on after `done` stored records were read; false stops the ranking.
using RankingProgress = std::function<bool(std::size_t done)>;

// The ranking of `person` (its stored chart intact) against every stored person of the
// other sex; `answers` are the man's (first) and the woman's (second). Nothing when the
// progress stopped it. Throws StoreError when the store cannot be read.
std::optional<Ranking> rankAgainstStore(DBase& store, const StoredRecord& person, ExperienceAnswers answers,
                                        const RankingProgress& progress = {});

// The numbers of the pair of `person` and `other` as a reading of the two computes them.
PairScores scoreStoredPair(const StoredRecord& person, const StoredRecord& other, ExperienceAnswers answers);

}  // namespace tavi

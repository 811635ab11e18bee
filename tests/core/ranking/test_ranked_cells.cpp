// The ranking's columns as texts, its orders and its CSV.
#include "core/ranking/ranked_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavi {
namespace {

// Builds a person named "人" plus num, born in January 1962 on day num, so birth dates order the
// same way as numbers.
RankedPerson ranked(std::string_view initial, std::size_t table, int32_t num, int16_t compat, int16_t liking,
                    int16_t likedBy, int16_t distance) {
  RankedPerson p;
  p.initial = initial;
  p.table = table;
  p.num = num;
  p.name = "人" + std::to_string(num);
  p.birthYear = 1962;
  p.birthMonth = 1;
  p.birthDay = static_cast<int16_t>(num);
  p.compatTotal = compat;
  p.ofOther.likingTotal = liking;
  p.byOther.likingTotal = likedBy;
  p.bondDistance = distance;
  return p;
}

std::vector<int32_t> nums(const std::vector<RankedPerson>& persons) {
  std::vector<int32_t> out;
  for (const RankedPerson& p : persons) out.push_back(p.num);
  return out;
}

TEST(RankedCells, TheDefaultOrderAndAnyColumn) {
  std::vector<RankedPerson> persons = {
      ranked("SA", 10, 1, 20, 50, 10, 3),  // lower liking 10
      ranked("KA", 5, 2, 20, 30, 40, 3),   // lower liking 30: before 1
      ranked("KA", 5, 3, 40, -5, 0, 9),    // best compatibility
      ranked("A", 0, 4, 20, 30, 40, 1),    // as 2, nearer bond
      ranked("A", 0, 5, 20, 30, 40, 1),    // as 4, a later number
  };
  // The third argument chooses descending order: true puts compatibility 40 first here, and ties
  // keep the default order.
  sortRanking(persons, RankColumn::CompatTotal, true);
  EXPECT_EQ(nums(persons), (std::vector<int32_t>{3, 4, 5, 2, 1}));
  sortRanking(persons, RankColumn::Liking, false);
  EXPECT_EQ(nums(persons), (std::vector<int32_t>{3, 4, 5, 2, 1}));  // -5, then the 30s in the default order
  sortRanking(persons, RankColumn::Initial, false);
  // Initials ascend, A before KA before SA, and the two KA persons keep the default order, 3
  // before 2.
  EXPECT_EQ(nums(persons), (std::vector<int32_t>{4, 5, 3, 2, 1}));
  sortRanking(persons, RankColumn::BirthDate, true);
  // Descending birth dates put day 5 first.
  EXPECT_EQ(nums(persons), (std::vector<int32_t>{5, 4, 3, 2, 1}));
}

TEST(RankedCells, TextsAndCsv) {
  // Compatibility 12 and bond distance 12 select the verdict and bond texts checked below, and a
  // liked-by score of -1 shows as a plain -1.
  RankedPerson p = ranked("KA", 5, 7, 12, 150, -1, 12);
  p.name = "山田, \"太郎\"";
  const auto cells = rankedCells(p, PairSide::First);
  EXPECT_EQ(cells[static_cast<std::size_t>(RankColumn::BirthDate)], "1962-01-07");
  EXPECT_EQ(cells[static_cast<std::size_t>(RankColumn::Verdict)], "相性は良いです。");
  EXPECT_TRUE(cells[static_cast<std::size_t>(RankColumn::Bond)].starts_with("しかし、縁はないといえます。"));
  EXPECT_EQ(cells[static_cast<std::size_t>(RankColumn::LikedBy)], "-1");

  // The CSV starts with a UTF-8 byte order mark and the header and ends each row with CRLF; a name
  // holding a comma is quoted, with its inner quotes doubled.
  const std::string csv = rankingCsv({&p}, PairSide::First);
  EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF頭文字,行番号,氏名,"));
  EXPECT_NE(csv.find("\r\nKA,7,\"山田, \"\"太郎\"\"\",1962-01-07,12,"), std::string::npos) << csv;
  EXPECT_TRUE(csv.ends_with("\r\n"));
}

}  // namespace
}  // namespace tavi

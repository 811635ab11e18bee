/*
 * Tests loadCharts, which looks up each person's day record in the year data folder, returns each
 * record paired with its entry, and on StorePair::Yes hands both to a ChartRowSink. RowsSeen
 * records every write. The fixture writes a whole 1962 year file and two entries for 20 March that
 * differ only by 15:30 against 15:31.
 */
#include "core/pair/load_charts.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/chart/chart_rows.h"
#include "core/chart/year_data_error.h"
#include "program_folder.h"
#include "year_data_fixture.h"

namespace tavi {
namespace {

class RowsSeen final : public ChartRowSink {
 public:
  // Each write is copied into its own vector, so later checks do not rely on the caller's span.
  void writeChartRows(std::span<const ChartedPerson> written) override {
    writes.emplace_back(written.begin(), written.end());
  }
  std::vector<std::vector<ChartedPerson>> writes;
};

class LoadChartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::writeYearFile(folder.data(), 1962, test::wholeYear(1962));
    first.birthYear = 1962;
    first.birthMonth = 3;
    first.birthDay = 20;
    first.birthHour = 15;
    first.birthMinute = 30;
    second = first;
    second.birthMinute = 31;
  }
  std::array<ChartedPerson, 2> load(StorePair store) {
    return loadCharts(first, second, folder.yearData(), store, rows);
  }
  test::ProgramFolder folder;
  PersonEntry first, second;
  RowsSeen rows;
};

// The fixture's 20 March record changes the sign between 15:30 and 15:31, so sign "3" and "4" are
// the only difference between the two charts.
TEST_F(LoadChartsTest, SameDayEitherSideOfTheChangeDiffersOnlyInTheSign) {
  auto [one, two] = load(StorePair::No);
  EXPECT_EQ(one.person, first);
  EXPECT_EQ(two.person, second);
  EXPECT_EQ(one.chart.seiNumber, "3");
  EXPECT_EQ(two.chart.seiNumber, "4");
  ChartRecord chart2 = two.chart;
  chart2.seiNumber = "3";
  EXPECT_EQ(chart2, one.chart);
  EXPECT_EQ(one.chart, test::sampleDayRecord(1962, 3, 20));
  EXPECT_TRUE(rows.writes.empty());
}

// A failed second lookup (year 2100) throws before any write. A good pair gives exactly one write
// holding both.
TEST_F(LoadChartsTest, StoringThePairIsOneWriteOnceBothChartsAreComplete) {
  second.birthYear = 2100;
  EXPECT_THROW(load(StorePair::Yes), YearDataError);
  EXPECT_TRUE(rows.writes.empty());

  second.birthYear = 1962;
  auto pair = load(StorePair::Yes);
  ASSERT_EQ(rows.writes.size(), 1u);
  ASSERT_EQ(rows.writes[0].size(), 2u);
  EXPECT_EQ(rows.writes[0][0].person, pair[0].person);
  EXPECT_EQ(rows.writes[0][0].chart, pair[0].chart);
  EXPECT_EQ(rows.writes[0][1].person, pair[1].person);
  EXPECT_EQ(rows.writes[0][1].chart, pair[1].chart);
}

TEST_F(LoadChartsTest, ASignThatIsNoSignIsADamagedFile) {
  auto records = test::wholeYear(1962);
  // Index 31+28+19 = 78 is the 79th record, 20 March; item 111 is the sign.
  records[31 + 28 + 19].seiNumber = std::string(400, '9');  // 20 March, the birth day
  test::writeYearFile(folder.data(), 1962, records);
  try {
    load(StorePair::No);
    ADD_FAILURE() << "no YearDataError";
  } catch (const YearDataError& e) {
    EXPECT_EQ(e.kind(), YearDataError::Kind::Damaged);
    EXPECT_NE(std::string(e.what()).find("79件目のデータの111番目"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tavi

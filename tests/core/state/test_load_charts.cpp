/*
 * Checks loadCharts. It looks up each person's chart in the year data by birth date and time and
 * stores the chart in the reading state. When writeFlag is set, it hands both persons with their
 * charts to a ChartRowSink in a single write. RowsSeen keeps every write it receives. The fixture
 * writes a whole sample year for 1962, and two births on 20 March one minute apart.
 */
#include "core/state/load_charts.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/chart/chart_rows.h"
#include "core/chart/year_data_error.h"
#include "core/state/reading_state.h"
#include "program_folder.h"
#include "year_data_fixture.h"

namespace tavi {
namespace {

class RowsSeen final : public ChartRowSink {
 public:
  // Each call is copied as one entry, so the number of entries counts the writes and each entry's
  // size counts the rows in that write.
  void writeChartRows(std::span<const ChartedPerson> written) override { writes.emplace_back(written.begin(), written.end()); }
  std::vector<std::vector<ChartedPerson>> writes;
};

class LoadChartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::writeYearFile(folder.data(), 1962, test::wholeYear(1962));
    state.person1.birthYear = 1962;
    state.person1.birthMonth = 3;
    state.person1.birthDay = 20;
    state.person1.birthHour = 15;
    state.person1.birthMinute = 30;
    state.person2 = state.person1;
    // Person 2 differs only by one minute. That puts the two births on either side of the moment
    // the sign changes that day.
    state.person2.birthMinute = 31;
  }
  test::ProgramFolder folder;
  ReadingState state;
  RowsSeen rows;
};

TEST_F(LoadChartsTest, SameDayEitherSideOfTheChangeDiffersOnlyInTheSign) {
  loadCharts(state, folder.yearData(), rows);
  EXPECT_EQ(state.chart1.seiNumber, "3");
  EXPECT_EQ(state.chart2.seiNumber, "4");
  // Once the sign is set back to 3, person 2's chart must equal person 1's, and person 1's equals
  // the sample record of that day.
  ChartRecord chart2 = state.chart2;
  chart2.seiNumber = "3";
  EXPECT_EQ(chart2, state.chart1);
  EXPECT_EQ(state.chart1, test::sampleDayRecord(1962, 3, 20));
  EXPECT_TRUE(rows.writes.empty());
}

TEST_F(LoadChartsTest, WriteFlagStoresThePairInOneWriteOnceBothChartsAreComplete) {
  state.writeFlag = 1;
  state.person2.birthYear = 2100;
  // Year 2100 has no year data, so the lookup for person 2 throws before any write. The sink
  // therefore never receives half a pair.
  EXPECT_THROW(loadCharts(state, folder.yearData(), rows), YearDataError);
  EXPECT_TRUE(rows.writes.empty());

  state.person2.birthYear = 1962;
  loadCharts(state, folder.yearData(), rows);
  ASSERT_EQ(rows.writes.size(), 1u);
  ASSERT_EQ(rows.writes[0].size(), 2u);
  EXPECT_EQ(rows.writes[0][0].person, state.person1);
  EXPECT_EQ(rows.writes[0][0].chart, state.chart1);
  EXPECT_EQ(rows.writes[0][1].person, state.person2);
  EXPECT_EQ(rows.writes[0][1].chart, state.chart2);
}

TEST_F(LoadChartsTest, ASignThatIsNoSignIsADamagedFile) {
  auto records = test::wholeYear(1962);
  // The index 31 + 28 + 19 is the 79th record of 1962, which is 20 March, because February 1962
  // has 28 days.
  records[31 + 28 + 19].seiNumber = std::string(400, '9');  // 20 March, the birth day
  test::writeYearFile(folder.data(), 1962, records);
  try {
    loadCharts(state, folder.yearData(), rows);
    ADD_FAILURE() << "no YearDataError";
  } catch (const YearDataError& e) {
    EXPECT_EQ(e.kind(), YearDataError::Kind::Damaged);
    // The message must point at the 79th record, which is the record whose sign was overwritten.
    EXPECT_NE(std::string(e.what()).find("79件目のデータの111番目"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tavi

#include "core/chart/chart_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chart/year_data_error.h"
#include "core/state/reading_state.h"
#include "program_folder.h"
#include "year_data_fixture.h"

namespace tavi {
namespace {

TEST(WrapToRange, ReducesIntoOneToN) {
  EXPECT_EQ(wrapToRange(13, 12), 1);
  EXPECT_EQ(wrapToRange(12, 12), 12);
  EXPECT_EQ(wrapToRange(1, 12), 1);
  EXPECT_EQ(wrapToRange(0, 12), 12);
  EXPECT_EQ(wrapToRange(-1, 12), 11);
  EXPECT_EQ(wrapToRange(25, 12), 1);
}

TEST(AdjustSign, TakesTheNextSignAfterTheChangeMinute) {
  struct Case {
    const char* sign;
    int16_t day, hour, minute;
    const char* expected;
  } cases[] = {
      {"1", 20, 15, 30, "1"},  {"1", 20, 15, 31, "2"}, {"1", 20, 16, 0, "2"},  {"1", 19, 15, 59, "1"},
      {"12", 20, 23, 0, "1"},  {"1", 20, 24, 0, "2"},  {"1", 20, 14, 59, "1"}, {"01", 20, 15, 31, "2"},
      {"01", 20, 15, 0, "01"}, {"", 20, 16, 0, "1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(adjustSign(c.sign, c.day, c.hour, c.minute, 20, 15, 30), c.expected)
        << c.sign << " " << c.day << " " << c.hour << ":" << c.minute;
}

TEST(AdjustSign, AnyNumberAfterTheChangeGivesASign) {
  struct Case {
    std::string sign;
    const char* expected;
  } cases[] = {
      {std::string(400, '9'), "7"},        // the largest 64-bit number, plus one, reduced
      {"-" + std::string(400, '9'), "4"},  // the smallest
      {"23511181111111118111", "7"},      {"0." + std::string(330, '0') + "1", "1"}, {"-1", "12"},
  };
  for (const Case& c : cases) EXPECT_EQ(adjustSign(c.sign, 20, 16, 0, 20, 15, 30), c.expected) << c.sign.substr(0, 20);
}

class RowsSeen final : public ChartRowSink {
 public:
  void writeChartRows(const ReadingState& state, std::initializer_list<int> written) override {
    persons.insert(persons.end(), written);
    chart2AtWrite.push_back(state.chart2.month);
  }
  std::vector<int> persons;
  std::vector<int16_t> chart2AtWrite;  // per write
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
    state.person2.birthMinute = 31;
  }
  test::ProgramFolder folder;
  ReadingState state;
  RowsSeen rows;
};

TEST_F(LoadChartsTest, SameDayEitherSideOfTheChangeDiffersOnlyInTheSign) {
  loadCharts(state, folder.str(), rows);
  EXPECT_EQ(state.chart1.seiNumber, "3");
  EXPECT_EQ(state.chart2.seiNumber, "4");
  ChartRecord chart2 = state.chart2;
  chart2.seiNumber = "3";
  EXPECT_EQ(chart2, state.chart1);
  EXPECT_EQ(state.chart1, test::sampleDayRecord(1962, 3, 20));
  EXPECT_TRUE(rows.persons.empty());
}

TEST_F(LoadChartsTest, WriteFlagStoresThePairInOneWriteOnceBothChartsAreComplete) {
  state.writeFlag = 1;
  state.person2.birthYear = 2100;
  EXPECT_THROW(loadCharts(state, folder.str(), rows), YearDataError);
  EXPECT_TRUE(rows.persons.empty());

  state.person2.birthYear = 1962;
  loadCharts(state, folder.str(), rows);
  EXPECT_EQ(rows.persons, (std::vector<int>{1, 2}));
  EXPECT_EQ(rows.chart2AtWrite, (std::vector<int16_t>{3}));
}

TEST_F(LoadChartsTest, ASignThatIsNoSignIsADamagedFile) {
  auto records = test::wholeYear(1962);
  records[31 + 28 + 19].seiNumber = std::string(400, '9');  // 20 March, the birth day
  test::writeYearFile(folder.data(), 1962, records);
  try {
    loadCharts(state, folder.str(), rows);
    ADD_FAILURE() << "no YearDataError";
  } catch (const YearDataError& e) {
    EXPECT_EQ(e.kind(), YearDataError::Kind::Damaged);
    EXPECT_NE(std::string(e.what()).find("79件目のデータの111番目"), std::string::npos) << e.what();
  }
}

TEST_F(LoadChartsTest, PartnerChartAlwaysStoresPersonOne) {
  loadPartnerChart(state, folder.str(), rows);
  EXPECT_EQ(rows.persons, std::vector<int>{1});
  EXPECT_EQ(state.chart1.seiNumber, "3");
}

}  // namespace
}  // namespace tavi

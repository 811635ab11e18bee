// A stored person read back by the values the store holds: whole, rounded as the list shows
// it, a damaged value named by its column, and nothing for a record another program changed.
#include "core/store/stored_record.h"

#include <gtest/gtest.h>

#include <string>

#include "core/platform/fixed_text.h"
#include "core/store/dbase.h"
#include "core/store/stored_chart_row.h"
#include "program_folder.h"
#include "store_fixture.h"
#include "year_data_fixture.h"

namespace tavi {
namespace {

PersonEntry woman() { return test::womanEntry("鈴木", 1969); }

class StoredRecordTest : public ::testing::Test {
 protected:
  StoredRecordTest() {
    program.addEmptyStore();
    store.openFile(program.storePath());
  }

  // The one record of KA after `sql` changed it behind the listing's back, read as listed now.
  std::optional<StoredRead> readAfter(const std::string& sql) {
    if (!sql.empty()) test::rawQuery(program.storePath(), "UPDATE \"KA\" SET " + sql);
    return store.readListedRecord("KA", store.DataListSet("KA").identity(0));
  }

  test::ProgramFolder program;
  DBase store;
};

TEST_F(StoredRecordTest, APersonReadsBackWholeWithTheChartStoredWithIt) {
  const PersonEntry person = woman();
  const ChartRecord chart = test::sampleDayRecord(1969, 9, 28);
  store.appendRecord("KA", chartRow(person, chart));

  std::optional<StoredRead> read = readAfter("");
  ASSERT_TRUE(read.has_value());
  const auto* record = std::get_if<StoredRecord>(&*read);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->person, person);
  EXPECT_TRUE(record->chartIntact);
  const ChartRecord back = chartRecordOf(record->chart);
  EXPECT_EQ(back.seiNumber, chart.seiNumber);
  EXPECT_EQ(back.touyouCode, chart.touyouCode);
  EXPECT_EQ(back.syuCode, chart.syuCode);
  EXPECT_EQ(back.branchDay, chart.branchDay);
  EXPECT_EQ(back.branchHour, chart.branchHour);
  EXPECT_EQ(back.a1d, chart.a1d);  // stored as a lone blank when empty, read as empty
  EXPECT_EQ(back.yoC, chart.yoC);
  EXPECT_EQ(record->chart.dayValue, birthDayValue(1969, 9, 28, 12, 1));
}

TEST_F(StoredRecordTest, NumbersRoundHalvesToEvenAndCodesMayBeTextOrNumber) {
  store.appendRecord("KA", test::storedWoman("鈴木", 1969));
  std::optional<StoredRead> read = readAfter("A3P = 2.5, A4P = 3.5, A2P = '1969', A98 = 2, AS1D = '1'");
  const auto& person = std::get<StoredRecord>(*read).person;
  EXPECT_EQ(person.birthMonth, 2);
  EXPECT_EQ(person.birthDay, 4);
  EXPECT_EQ(person.birthYear, 1969);  // a text column value SQLite took as a number
  EXPECT_EQ(person.bloodType, kBloodA);
  EXPECT_EQ(person.sex, kMale);
}

// A value only an edited or foreign store holds is named by its list column; a damaged
// chart code leaves the person readable, the chart not intact.
TEST_F(StoredRecordTest, ADamagedValueIsNamedByItsColumn) {
  struct Case {
    const char* set;
    std::size_t column;
  } cases[] = {
      {"A2P = 40000", 2}, {"A2P = 2445", 2},  {"A2P = 1799", 2}, {"A2P = 'abc'", 2},   {"A2P = NULL", 2},
      {"A3P = 70000", 3}, {"A4P = 'x'", 4},   {"A5P = 1e20", 5}, {"A20P = -32769", 6}, {"A97 = NULL", 8},
      {"AA10 = 'x'", 10}, {"A98 = '5'", 7},   {"A98 = 'AB'", 7}, {"A98 = NULL", 7},    {"AA9 = 3", 11},
      {"AS1D = 0", 12},   {"AS1D = 'x'", 12},
  };
  for (const Case& c : cases) {
    store.DataRecordDelete("KA", 1);
    store.appendRecord("KA", test::storedWoman("壊", 1969));
    std::optional<StoredRead> read = readAfter(c.set);
    ASSERT_TRUE(read.has_value()) << c.set;
    const auto* damaged = std::get_if<DamagedColumn>(&*read);
    ASSERT_NE(damaged, nullptr) << c.set;
    EXPECT_EQ(damaged->column, c.column) << c.set;
  }
  for (const char* chart : {"A78AD = '13'", "A3FD = 'Z'", "A71AD = 'X0'"}) {
    store.DataRecordDelete("KA", 1);
    store.appendRecord("KA", chartRow(woman(), test::sampleDayRecord(1969, 9, 28)));
    std::optional<StoredRead> read = readAfter(chart);
    ASSERT_TRUE(std::holds_alternative<StoredRecord>(*read)) << chart;
    EXPECT_FALSE(std::get<StoredRecord>(*read).chartIntact) << chart;
  }
}

TEST_F(StoredRecordTest, ARecordAnotherProgramDeletedOrChangedIsNotRead) {
  store.appendRecord("KA", test::samplePerson(1));
  store.appendRecord("KA", test::samplePerson(2));
  const StoredList listed = store.DataListSet("KA");
  test::rawQuery(program.storePath(), "DELETE FROM \"KA\" WHERE Num = 1");
  EXPECT_FALSE(store.readListedRecord("KA", listed.identity(0)).has_value());
  EXPECT_TRUE(store.readListedRecord("KA", listed.identity(1)).has_value());
  test::rawQuery(program.storePath(), "UPDATE \"KA\" SET A75D = 'x'");
  EXPECT_FALSE(store.readListedRecord("KA", listed.identity(1)).has_value());
  EXPECT_FALSE(store.readListedRecord("SA", listed.identity(1)).has_value());  // another table
}

}  // namespace
}  // namespace tavi

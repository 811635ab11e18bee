#include "core/store/data_creation.h"

#include <gtest/gtest.h>

#include "core/chart/year_data_error.h"
#include "core/shell/reading_state.h"
#include "core/store/dbase.h"
#include "core/store/store_chart_rows.h"
#include "store_fixture.h"
#include "year_data_fixture.h"

namespace tavi {
namespace {

using testing::ProgramFolder;
using testing::writeYearDataFile;

PersonEntry typedPerson() {
  PersonEntry p;
  p.surname = "山田";
  p.givenName = "太郎";
  p.birthplace = "埼玉県";
  p.birthYear = 10;
  p.birthMonth = 4;
  p.birthDay = 20;
  p.birthHour = 15;
  p.birthMinute = 31;
  p.workSuccess = 3;
  p.looks = 4;
  p.sex = kMale;
  p.bloodType = kBloodAB;
  p.eldestChild = kEldest;
  return p;
}

constexpr int16_t kHeisei = 1988;

class DataCreationTest : public ::testing::Test {
 protected:
  DataCreationTest() : rows(store) {
    writeYearDataFile(program.folder.path(), 1998, {{1, 1}, {4, 20}});
    store.DataFileOpen(program.folder.path(), 0);
  }

  RegisterOutcome registerAs(const PersonEntry& typed, int16_t eraOffset, std::string_view initial) {
    return registerPerson(state, program.folder.path(), rows, typed, eraOffset, initial);
  }

  ProgramFolder program;
  DBase store;
  StoreChartRows rows;
  ReadingState state;
};

TEST(DataKasiraTrue, EntriesOfTheListOnly) {
  for (const char* initial : {"A", "KA", "SI", "TU", "HU", "WA", "WO", "YO", "NO"})
    EXPECT_TRUE(DataKasiraTrue(initial)) << initial;
  for (const char* initial : {"", "ka", "GA", "N", "KA ", "YI"}) EXPECT_FALSE(DataKasiraTrue(initial)) << initial;
}

TEST(FirstRefusedBox, EachBoxAtAndBeyondItsBounds) {
  struct Case {
    int16_t PersonEntry::*field;
    int16_t accepted, refused;
    EntryBox box;
  };
  const Case cases[] = {
      {&PersonEntry::birthYear, 0, -1, EntryBox::Year},
      {&PersonEntry::birthYear, 3000, 3001, EntryBox::Year},
      {&PersonEntry::birthMonth, 12, 13, EntryBox::Month},
      {&PersonEntry::birthMonth, 1, 0, EntryBox::Month},
      {&PersonEntry::birthDay, 31, 32, EntryBox::Day},
      {&PersonEntry::birthDay, 1, 0, EntryBox::Day},
      {&PersonEntry::birthHour, 24, 25, EntryBox::Hour},
      {&PersonEntry::birthHour, 0, -1, EntryBox::Hour},
      {&PersonEntry::birthMinute, 60, 61, EntryBox::Minute},
      {&PersonEntry::birthMinute, 0, -1, EntryBox::Minute},
      {&PersonEntry::workSuccess, 5, 6, EntryBox::WorkSuccess},
      {&PersonEntry::workSuccess, 1, 0, EntryBox::WorkSuccess},
      {&PersonEntry::looks, 5, 6, EntryBox::Looks},
      {&PersonEntry::looks, 1, 0, EntryBox::Looks},
  };
  for (const Case& c : cases) {
    PersonEntry p = typedPerson();
    p.*c.field = c.accepted;
    EXPECT_EQ(firstRefusedBox(p), std::nullopt) << c.accepted;
    p.*c.field = c.refused;
    EXPECT_EQ(firstRefusedBox(p), c.box) << c.refused;
  }
  PersonEntry p = typedPerson();
  p.birthMonth = 2;
  p.birthDay = 31;
  EXPECT_EQ(firstRefusedBox(p), std::nullopt);  // the day is not tied to the month
  p.birthMonth = 13;
  p.looks = 9;
  EXPECT_EQ(firstRefusedBox(p), EntryBox::Month);  // the first failing box in the window's order
}

TEST_F(DataCreationTest, StoresThePersonWithItsChartUnderTheInitial) {
  RegisterOutcome outcome = registerAs(typedPerson(), kHeisei, "KA");
  ASSERT_EQ(outcome.kind, RegisterOutcome::Kind::Stored);
  EXPECT_EQ(state.currentInitial, "KA");
  EXPECT_EQ(state.person1.initialCode, "KA");
  EXPECT_EQ(state.person1.birthYear, 1998);
  EXPECT_EQ(rows.lastNum(), 1);

  StoredList list = store.DataListSet("KA");
  ASSERT_EQ(list.size(), 1u);
  const std::vector<std::string> expected = {
      "山田" + std::string(18, ' '), "太郎" + std::string(18, ' '), "1998", "4", "20", "15", "31", "AB", "4",
      "埼玉県" + std::string(17, ' '), "3", "長", "男", "8", "4", "5", "2450924.64652778", "Z5",
      "4",  // the sign changed at 15:30 on the 20th
      "D", "子", " ", "1H", "1A", "1B", " ", "9A", "甲", " ", "C", "-30286", "1"};
  EXPECT_EQ(testing::texts(list[0]), expected);
}

TEST_F(DataCreationTest, RefusedBoxOrInitialStoresNothing) {
  PersonEntry p = typedPerson();
  p.birthMonth = 13;
  RegisterOutcome outcome = registerAs(p, kHeisei, "KA");
  EXPECT_EQ(outcome.kind, RegisterOutcome::Kind::InvalidData);
  EXPECT_EQ(outcome.box, EntryBox::Month);
  for (const char* initial : {"ka", "", "GA"})
    EXPECT_EQ(registerAs(typedPerson(), kHeisei, initial).kind, RegisterOutcome::Kind::InvalidInitial) << initial;
  EXPECT_TRUE(store.DataListSet("KA").empty());
}

TEST_F(DataCreationTest, WoAndRepeatedPersonsAreStored) {
  EXPECT_EQ(registerAs(typedPerson(), kHeisei, "WO").kind, RegisterOutcome::Kind::Stored);
  EXPECT_EQ(registerAs(typedPerson(), kHeisei, "WO").kind, RegisterOutcome::Kind::Stored);
  EXPECT_EQ(store.DataListSet("WO").size(), 2u);
}

TEST_F(DataCreationTest, EraOffsetTurnsTheTypedYearWestern) {
  PersonEntry p = typedPerson();
  p.birthYear = 1998;
  p.birthMonth = 1;
  p.birthDay = 1;
  ASSERT_EQ(registerAs(p, 0, "SA").kind, RegisterOutcome::Kind::Stored);
  p.birthYear = 73;  // 昭和73 is 1998 as well
  ASSERT_EQ(registerAs(p, 1925, "SA").kind, RegisterOutcome::Kind::Stored);
  StoredList list = store.DataListSet("SA");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0][2], "1998");
  EXPECT_EQ(list[1][2], "1998");
}

TEST_F(DataCreationTest, MissingYearDataStoresNothing) {
  PersonEntry p = typedPerson();
  p.birthYear = 1999;
  EXPECT_THROW(registerAs(p, 0, "KA"), YearDataError);
  EXPECT_TRUE(store.DataListSet("KA").empty());
}

class StoredReadingTest : public DataCreationTest {
 protected:
  StoredReadingTest() {
    state.writeFlag = 1;
    state.person1 = typedPerson();
    state.person1.birthYear = 1998;
    state.person1.initialCode = "KA";
    state.person2 = state.person1;
    state.person2.sex = kFemale;
    state.person2.initialCode = "SA";
  }
};

TEST_F(StoredReadingTest, WriteFlagStoresBothPersonsUnderTheirInitials) {
  loadCharts(state, program.folder.path(), rows);
  EXPECT_EQ(store.DataListSet("KA").cell(0, 12), "男");
  EXPECT_EQ(store.DataListSet("SA").cell(0, 12), "女");
  state.writeFlag = 0;
  loadCharts(state, program.folder.path(), rows);
  EXPECT_EQ(store.DataListSet("KA").size(), 1u);
}

TEST_F(StoredReadingTest, PersonOneIsStoredBeforePersonTwosYearDataIsRead) {
  state.person2.birthYear = 1999;  // no year data
  EXPECT_THROW(loadCharts(state, program.folder.path(), rows), YearDataError);
  EXPECT_EQ(store.DataListSet("KA").size(), 1u);
  EXPECT_TRUE(store.DataListSet("SA").empty());
}

TEST_F(StoredReadingTest, FailedAppendIsReported) {
  state.person1.initialCode = "";
  EXPECT_THROW(loadCharts(state, program.folder.path(), rows), StoreError);
}

}  // namespace
}  // namespace tavi

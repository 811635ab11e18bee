/*
 * Checks registering and updating persons. registerPerson checks the typed boxes and the initial,
 * computes the chart from the year data, and appends the person to the store table named by the
 * initial; its outcome gives the kind, the initial and the Num. updatePerson rewrites a listed
 * record found by its identity and may move it to another initial. The fixture holds a program
 * folder with an empty store, 1998 year data for 1 January and 20 April, a DBase opened from the
 * settings, and a StoreChartRows sink on that DBase. StoredReadingTest stores a reading's pair
 * through loadCharts.
 */
#include "core/store/data_creation.h"

#include <gtest/gtest.h>

#include "core/chart/year_data_error.h"
#include "core/pair/load_charts.h"
#include "core/settings/program_settings.h"
#include "core/store/dbase.h"
#include "core/store/store_chart_rows.h"
#include "program_folder.h"
#include "store_fixture.h"
#include "year_data_fixture.h"

namespace tavi {
namespace {

using test::ProgramFolder;

// 平成10年4月20日 15:31, the boxes as typed.
EntryTexts typedBoxes() { return {"山田", "太郎", "10", "4", "20", "15", "31", "3", "埼玉県", "4"}; }

// The era is passed as text and chooses the offset that turns the typed year into a western year.
// Sex, blood type and birth order stay fixed in every call.
EntryOptions options(const char* era = "平成") { return {era, kMale, kBloodAB, kEldest}; }

class DataCreationTest : public ::testing::Test {
 protected:
  DataCreationTest() : rows(store) {
    program.addEmptyStore();
    test::writeYearFile(program.data(), 1998, test::sameChartDays(1998, {{1, 1}, {4, 20}}));
    // The store is opened from the settings read back from the folder, so its file is found
    // through DataFile rather than by a path built here.
    store.DataFileOpen(readProgramSettings(program.str()));
  }

  RegisterOutcome registerAs(const EntryTexts& boxes, const EntryOptions& chosen, std::string_view initial) {
    return registerPerson(program.yearData(), store, boxes, chosen, initial);
  }

  UpdatePersonOutcome updateAs(std::string_view initial, const RecordIdentity& record, const EntryTexts& boxes,
                               std::string_view newInitial) {
    // updateAs always passes the default options, so only the initials, the identity and the boxes
    // vary between updates.
    return updatePerson(program.yearData(), store, initial, record, boxes, options(), newInitial);
  }

  ProgramFolder program;
  DBase store;
  StoreChartRows rows;
};

// Only names of the fixed list pass. Lowercase, voiced GA, N, a trailing blank and YI are refused,
// and so is the empty string.
TEST(DataKasiraTrue, EntriesOfTheListOnly) {
  for (const char* initial : {"A", "KA", "SI", "TU", "HU", "WA", "WO", "YO", "NO"})
    EXPECT_TRUE(DataKasiraTrue(initial)) << initial;
  for (const char* initial : {"", "ka", "GA", "N", "KA ", "YI"}) EXPECT_FALSE(DataKasiraTrue(initial)) << initial;
}

TEST_F(DataCreationTest, StoresThePersonWithItsChartUnderTheInitial) {
  // Num counts per table from 1.
  RegisterOutcome outcome = registerAs(typedBoxes(), options(), "KA");
  ASSERT_EQ(outcome.kind, RegisterOutcome::Kind::Stored);
  EXPECT_EQ(outcome.initial, "KA");
  EXPECT_EQ(outcome.num, 1);
  // The second registration into KA takes Num 2.
  EXPECT_EQ(registerAs(typedBoxes(), options(), "KA").num, 2);
  // Through a sink, as a reading stores its persons, the same row is appended.
  EXPECT_EQ(registerPerson(program.yearData(), rows, typedBoxes(), options(), "KA").kind,
            RegisterOutcome::Kind::Stored);
  // The third registration goes through the sink on the same DBase and continues the same table's
  // count at 3.
  EXPECT_EQ(rows.lastNum(), 3);

  StoredList list = store.DataListSet("KA");
  ASSERT_EQ(list.size(), 3u);
  // Equal shown texts for rows 1 and 3 mean the path through the sink stores the same columns as
  // the direct path.
  EXPECT_EQ(list.identity(0).shownTexts, list.identity(2).shownTexts);
  // These are the 32 listed texts. The names and the place are padded to 20 characters, the year
  // is western, AB is listed from its code, then come the chart columns, and Num 1 is last.
  const std::vector<std::string> expected = {"山田" + std::string(18, ' '),
                                             "太郎" + std::string(18, ' '),
                                             "1998",
                                             "4",
                                             "20",
                                             "15",
                                             "31",
                                             "AB",
                                             "4",
                                             "埼玉県" + std::string(17, ' '),
                                             "3",
                                             "長",
                                             "男",
                                             "8",
                                             "4",
                                             "5",
                                             "2450924.64652778",
                                             "Z5",
                                             "4",  // the sign changed at 15:30 on the 20th
                                             "D",
                                             "子",
                                             " ",
                                             "1H",
                                             "1A",
                                             "1B",
                                             " ",
                                             "9A",
                                             "甲",
                                             " ",
                                             "C",
                                             "-30286",
                                             "1"};
  EXPECT_EQ(test::texts(list[0]), expected);
}

TEST_F(DataCreationTest, RefusedBoxOrInitialStoresNothing) {
  EntryTexts boxes = typedBoxes();
  boxes.month = "13";
  // Month 13 is refused with the field and a message, and a non-numeric month is refused the same
  // way. Nothing is appended in either case.
  RegisterOutcome outcome = registerAs(boxes, options(), "KA");
  EXPECT_EQ(outcome.kind, RegisterOutcome::Kind::Refused);
  ASSERT_TRUE(outcome.refusal);
  EXPECT_EQ(outcome.refusal->field, EntryField::Month);
  EXPECT_EQ(outcome.refusal->message, "データが不正です");
  boxes.month = "x";
  EXPECT_EQ(registerAs(boxes, options(), "KA").refusal->field, EntryField::Month);
  // An initial outside the list gives InvalidInitial rather than an exception. KA stays empty
  // after all the refusals.
  for (const char* initial : {"ka", "", "GA"})
    EXPECT_EQ(registerAs(typedBoxes(), options(), initial).kind, RegisterOutcome::Kind::InvalidInitial) << initial;
  EXPECT_TRUE(store.DataListSet("KA").empty());
}

TEST_F(DataCreationTest, WoAndRepeatedPersonsAreStored) {
  // Registering the same person twice under WO stores two rows, so duplicates are not merged.
  EXPECT_EQ(registerAs(typedBoxes(), options(), "WO").kind, RegisterOutcome::Kind::Stored);
  EXPECT_EQ(registerAs(typedBoxes(), options(), "WO").kind, RegisterOutcome::Kind::Stored);
  EXPECT_EQ(store.DataListSet("WO").size(), 2u);
}

TEST_F(DataCreationTest, EraOffsetTurnsTheTypedYearWestern) {
  EntryTexts boxes = typedBoxes();
  boxes.year = "1998";
  boxes.month = "1";
  boxes.day = "1";
  // With the western era, the typed 1998 is kept as it is. The listed year, column 2, shows 1998
  // for both eras.
  ASSERT_EQ(registerAs(boxes, options("西暦"), "SA").kind, RegisterOutcome::Kind::Stored);
  boxes.year = "73";  // 昭和73 is 1998 as well
  ASSERT_EQ(registerAs(boxes, options("昭和"), "SA").kind, RegisterOutcome::Kind::Stored);
  StoredList list = store.DataListSet("SA");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0][2], "1998");
  EXPECT_EQ(list[1][2], "1998");
}

TEST_F(DataCreationTest, MissingYearDataStoresNothing) {
  EntryTexts boxes = typedBoxes();
  boxes.year = "1999";
  // 1999 has no year data, so registerPerson throws YearDataError and nothing is appended.
  EXPECT_THROW(registerAs(boxes, options("西暦"), "KA"), YearDataError);
  EXPECT_TRUE(store.DataListSet("KA").empty());
}

TEST_F(DataCreationTest, UpdateRewritesTheListedPersonWithTheChartOfTheNewEntry) {
  // Three KA rows make identity(1) the middle row, listed with Num 2.
  for (int i = 0; i < 3; ++i) registerAs(typedBoxes(), options(), "KA");
  EntryTexts boxes = typedBoxes();
  boxes.surname = "加藤";
  boxes.hour = "10";                                     // before the sign changed at 15:30
  ASSERT_EQ(registerAs(boxes, options(), "SA").num, 1);  // the row 修正 must write
  const StoredList list = store.DataListSet("KA");

  // The update in place keeps the row's Seq and Num. Its texts become those of a fresh
  // registration with the new boxes, which is the SA row.
  UpdatePersonOutcome inPlace = updateAs("KA", list.identity(1), boxes, "KA");
  ASSERT_EQ(inPlace.kind, UpdatePersonOutcome::Kind::Updated);
  EXPECT_EQ(inPlace.initial, "KA");
  EXPECT_EQ(inPlace.num, 2);
  StoredList updated = store.DataListSet("KA");
  EXPECT_EQ(updated.identity(1).seq, list.identity(1).seq);
  EXPECT_EQ(updated.identity(1).shownTexts, store.DataListSet("SA").identity(0).shownTexts);
  // Column 18 read 4 for the 15:31 entry and now reads 3 for 10:31.
  EXPECT_EQ(updated.cell(1, 18), "3");  // the sign recomputed for the new time

  // Moving to SA removes the row from KA and appends it to SA, where it takes the next Num, 2.
  UpdatePersonOutcome moved = updateAs("KA", updated.identity(1), boxes, "SA");
  ASSERT_EQ(moved.kind, UpdatePersonOutcome::Kind::Updated);
  EXPECT_EQ(moved.initial, "SA");
  EXPECT_EQ(moved.num, 2);
  EXPECT_EQ(store.DataListSet("KA").size(), 2u);
  StoredList sa = store.DataListSet("SA");
  ASSERT_EQ(sa.size(), 2u);
  EXPECT_EQ(sa.identity(1).shownTexts, sa.identity(0).shownTexts);
}

TEST_F(DataCreationTest, UpdateThatIsRefusedOrFindsAnotherRecordWritesNothing) {
  registerAs(typedBoxes(), options(), "KA");
  registerAs(typedBoxes(), options(), "KA");
  const StoredList list = store.DataListSet("KA");
  EntryTexts badMonth = typedBoxes();
  badMonth.month = "13";
  // A refused box, an invalid new initial and missing year data (平成11 is 1999) each stop the
  // update before anything is written.
  EXPECT_EQ(updateAs("KA", list.identity(0), badMonth, "KA").refusal->field, EntryField::Month);
  EXPECT_EQ(updateAs("KA", list.identity(0), typedBoxes(), "ka").kind, UpdatePersonOutcome::Kind::InvalidInitial);
  EntryTexts noYearData = typedBoxes();
  noYearData.year = "11";
  EXPECT_THROW(updateAs("KA", list.identity(0), noYearData, "KA"), YearDataError);

  DBase other;  // another program deletes the first record and changes the second
  other.openFile(program.storePath());
  other.deleteListedRecord("KA", list.identity(0));
  // This changes a column in every row still in KA, so the second listed record no longer holds
  // what was listed.
  test::rawQuery(program.storePath(), "UPDATE \"KA\" SET A75D = '次郎'");
  // The deleted record's identity finds no row and gives NotFound. The changed record gives
  // Changed. Neither outcome deletes from KA or appends to SA.
  EXPECT_EQ(updateAs("KA", list.identity(0), typedBoxes(), "SA").kind, UpdatePersonOutcome::Kind::NotFound);
  EXPECT_EQ(updateAs("KA", list.identity(1), typedBoxes(), "SA").kind, UpdatePersonOutcome::Kind::Changed);
  EXPECT_EQ(store.DataListSet("KA").size(), 1u);
  EXPECT_TRUE(store.DataListSet("SA").empty());
}

class StoredReadingTest : public DataCreationTest {
 protected:
  StoredReadingTest() {
    // takeEntry turns the boxes into a PersonEntry. The second person is a copy, made female and
    // placed under SA.
    first = std::get<PersonEntry>(takeEntry(typedBoxes(), options()));
    first.initialCode = "KA";
    second = first;
    second.sex = kFemale;
    second.initialCode = "SA";
  }
  // loadCharts computes both charts. With StorePair::Yes, it also appends the pair through rows.
  void load(StorePair store) { loadCharts(first, second, program.yearData(), store, rows); }
  PersonEntry first, second;
};

TEST_F(StoredReadingTest, StoringThePairStoresBothPersonsUnderTheirInitials) {
  load(StorePair::Yes);
  // Column 12 is the sex text, which shows that each person went to the table of its own initial.
  EXPECT_EQ(store.DataListSet("KA").cell(0, 12), "男");
  EXPECT_EQ(store.DataListSet("SA").cell(0, 12), "女");
  // StorePair::No computes the charts but appends nothing, so KA still has its one row.
  load(StorePair::No);
  EXPECT_EQ(store.DataListSet("KA").size(), 1u);
}

TEST_F(StoredReadingTest, PairIsStoredWholeOrNotAtAll) {
  second.birthYear = 1999;  // no year data
  // The missing year data for person 2 throws before anything is appended.
  EXPECT_THROW(load(StorePair::Yes), YearDataError);
  second.birthYear = first.birthYear;
  second.initialCode = "XX";  // no such table: person 1's append is taken back
  EXPECT_THROW(load(StorePair::Yes), StoreError);
  EXPECT_TRUE(store.DataListSet("KA").empty());
  EXPECT_TRUE(store.DataListSet("SA").empty());

  second.initialCode = "KA";  // both to one table: numbered one after the other
  load(StorePair::Yes);
  // Both rows land in KA, numbered 1 and 2, so lastNum is 2.
  EXPECT_EQ(rows.lastNum(), 2);
  EXPECT_EQ(store.DataListSet("KA").size(), 2u);
}

}  // namespace
}  // namespace tavi

// Searching the store over every initial, and checking and rewriting a record a
// listing showed while another connection works on the same file.
#include <gtest/gtest.h>

#include "core/platform/fixed_text.h"
#include "core/store/dbase.h"
#include "store_fixture.h"
#include "test_store.h"

namespace tavi {
namespace {

using test::samplePerson;

// fixedText stores the names in the fixed width a stored record has, as an appended person would
// carry them.
StoredPerson named(int id, std::string_view surname, std::string_view givenName) {
  StoredPerson p = samplePerson(id);
  p.A70AD = fixedText(surname);
  p.A75D = fixedText(givenName);
  return p;
}

// Every test runs on a store file and on a server's database.
class StoreFindUpdateTest : public ::testing::TestWithParam<StoreEngine> {
 protected:
  StoreFindUpdateTest() {
    // Both connections open the same location, so other acts as a second program working on the
    // same data.
    store.open(db->location());
    other.open(db->location());
  }

  // Where each found person is, as "INITIAL:Num:surname".
  std::vector<std::string> places(const FoundList& found) {
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < found.size(); ++i)
      seen.push_back(std::string(found.initial(i)) + ":" + std::string(found.cell(i, 31)) + ":" +
                     std::string(trimTrailingBlanks(found.cell(i, 0))));
    return seen;
  }

  std::vector<std::string> listedSurnames(std::string_view initial) {
    std::vector<std::string> surnames;
    StoredList list = store.DataListSet(initial);
    for (std::size_t i = 0; i < list.size(); ++i)
      surnames.push_back(std::string(trimTrailingBlanks(list[i][0])) + "#" + std::string(list[i][31]));
    return surnames;
  }

  // Declared before store and other, so it is built before the constructor opens its location and
  // destroyed after them.
  std::unique_ptr<test::TestStore> db = test::TestStore::make(GetParam());
  DBase store;
  DBase other;  // a second program on the same store
};

TEST_P(StoreFindUpdateTest, FindsAnyPartOfEitherNameInTableOrderThenStoredOrder) {
  store.appendRecord("SA", named(1, "佐藤", "一郎"));
  store.appendRecord("KA", named(2, "加藤", "花子"));
  store.appendRecord("KA", named(3, "鈴木", "藤子"));
  store.appendRecord("A", named(4, "安藤", "次郎"));
  // Surnames and given names holding %, _ and a backslash show that the search text is matched as
  // plain characters.
  store.appendRecord("WO", named(5, "100%_の人", "a_b"));
  store.appendRecord("WO", named(6, "100a人", "axb"));
  store.appendRecord("WO", named(7, "x\\y", "z"));
  struct Case {
    std::string text;
    std::vector<std::string> places;
  } cases[] = {
      {"藤", {"A:1:安藤", "KA:1:加藤", "KA:2:鈴木", "SA:1:佐藤"}},  // surname or given name, any part
      {"藤子", {"KA:2:鈴木"}},
      {"藤  ", {"A:1:安藤", "KA:1:加藤", "KA:2:鈴木", "SA:1:佐藤"}},  // the text's trailing blanks aside
      {"郎 ", {"A:1:安藤", "SA:1:佐藤"}},                             // the stored padding is no part of a name
      {"%", {"WO:1:100%_の人"}},                                      // no wildcard
      {"_", {"WO:1:100%_の人"}},
      {"0%_", {"WO:1:100%_の人"}},
      {"\\", {"WO:3:x\\y"}},
      {"'", {}},
      {"田中", {}},
      {"   ", {}},  // blanks only find no one
  };
  // Results come in table order, A, KA, SA, WO, and within a table in stored order.
  for (const Case& c : cases) EXPECT_EQ(places(store.findPersons(c.text)), c.places) << c.text;

  // A found person carries the texts and identity a listing of its table gives.
  const FoundList found = store.findPersons("鈴木");
  ASSERT_EQ(found.size(), 1u);
  StoredList list = store.DataListSet("KA");
  // The found row carries the same texts and identity as the KA listing's second row, so a found
  // person can be checked or rewritten as a listed one.
  EXPECT_EQ(test::texts(list[1]), test::texts(found[0]));
  EXPECT_EQ(found.identity(0), list.identity(1));
}

TEST_P(StoreFindUpdateTest, FindSkipsMissingTablesAndRenumbersNothing) {
  store.appendRecord("KA", named(1, "加藤", "一"));
  store.appendRecord("SA", named(2, "佐藤", "一"));
  // Drops two tables and sets SA's Num to 7 behind the store's back.
  db->query("DROP TABLE \"A\"; DROP TABLE \"KA\"; UPDATE \"SA\" SET Num = 7");
  // The dropped tables are skipped without error, and Num 7 is shown as stored.
  EXPECT_EQ(places(store.findPersons("藤")), std::vector<std::string>{"SA:7:佐藤"});
  // Finding left the stored Num at 7, unlike a listing, which renumbers.
  EXPECT_EQ(db->query("SELECT Num FROM \"SA\"")[0][0], "7");
}

TEST_P(StoreFindUpdateTest, HoldsTheListedRecordOnlyWhileItIsTheSame) {
  store.appendRecord("KA", samplePerson(1));
  store.appendRecord("KA", samplePerson(2));
  const RecordIdentity first = store.DataListSet("KA").identity(0);
  const RecordIdentity second = store.DataListSet("KA").identity(1);
  EXPECT_TRUE(store.holdsListedRecord("KA", first));
  other.DataRecordDelete("KA", 1);
  other.DataListSet("KA");  // renumbers: the second record's Num changes, not what it shows
  // The first record is gone, so its identity no longer matches.
  EXPECT_FALSE(store.holdsListedRecord("KA", first));
  // The second record's Num went from 2 to 1, yet it is still held: the identity is its Seq and
  // shown texts, not its Num.
  EXPECT_TRUE(store.holdsListedRecord("KA", second));
  db->query("UPDATE \"KA\" SET A75D = 'x'");
  // A changed given name changes what the row shows, so the identity no longer matches.
  EXPECT_FALSE(store.holdsListedRecord("KA", second));
  // The identity matches only in the table it was listed from.
  EXPECT_FALSE(store.holdsListedRecord("SA", second));  // another table
}

TEST_P(StoreFindUpdateTest, UpdateInPlaceKeepsTheStoredOrderAndNumber) {
  for (int id = 1; id <= 3; ++id) store.appendRecord("KA", samplePerson(id));
  const StoredList list = store.DataListSet("KA");
  const UpdateOutcome outcome = store.updateListedRecord("KA", list.identity(1), "KA", named(9, "加藤", "一"));
  EXPECT_EQ(outcome.kind, UpdateOutcome::Kind::Updated);
  // The record keeps its Num 2 and its Seq, so it stays in its place in the listing.
  EXPECT_EQ(outcome.num, 2);
  EXPECT_EQ(listedSurnames("KA"), (std::vector<std::string>{"P1#1", "加藤#2", "P3#3"}));
  StoredList after = store.DataListSet("KA");
  EXPECT_EQ(after.identity(1).seq, list.identity(1).seq);
  // Every column but Num is rewritten: the row shows what one appended with the person shows.
  store.appendRecord("SA", named(9, "加藤", "一"));
  // The updated row shows exactly what an appended row with the same person shows, so every shown
  // column was rewritten.
  EXPECT_EQ(after.identity(1).shownTexts, store.DataListSet("SA").identity(0).shownTexts);
}

TEST_P(StoreFindUpdateTest, UpdateUnderAnotherInitialMovesTheRecordToTheEndThere) {
  for (int id = 1; id <= 3; ++id) store.appendRecord("KA", samplePerson(id));
  store.appendRecord("SA", samplePerson(4));
  const StoredList list = store.DataListSet("KA");
  const UpdateOutcome outcome = store.updateListedRecord("KA", list.identity(0), "SA", named(9, "佐藤", "一"));
  EXPECT_EQ(outcome.kind, UpdateOutcome::Kind::Updated);
  // num is the record's Num in SA, where it comes after P4 as 2.
  EXPECT_EQ(outcome.num, 2);
  // The record leaves KA, and the two left there are renumbered 1 and 2.
  EXPECT_EQ(listedSurnames("KA"), (std::vector<std::string>{"P2#1", "P3#2"}));
  EXPECT_EQ(listedSurnames("SA"), (std::vector<std::string>{"P4#1", "佐藤#2"}));
}

TEST_P(StoreFindUpdateTest, UpdateOfARecordAnotherProgramDeletedOrReplacedWritesNothing) {
  store.appendRecord("KA", samplePerson(1));
  store.appendRecord("KA", samplePerson(2));
  const StoredList list = store.DataListSet("KA");
  other.deleteListedRecord("KA", list.identity(1));  // the last record: its Seq is free again
  other.appendRecord("KA", samplePerson(3));         // and taken by another person
  // After these steps KA holds only P3, on the Seq the second listed record had; P1 is deleted.
  other.DataRecordDelete("KA", 1);
  struct Case {
    RecordIdentity record;
    std::string newInitial;
    UpdateOutcome::Kind kind;
  } cases[] = {
      {list.identity(0), "KA", UpdateOutcome::Kind::NotFound},
      {list.identity(0), "SA", UpdateOutcome::Kind::NotFound},
      {list.identity(1), "KA", UpdateOutcome::Kind::Changed},
      {list.identity(1), "SA", UpdateOutcome::Kind::Changed},
  };
  for (const Case& c : cases)
    EXPECT_EQ(store.updateListedRecord("KA", c.record, c.newInitial, named(9, "加藤", "一")).kind, c.kind);
  EXPECT_EQ(listedSurnames("KA"), std::vector<std::string>{"P3#1"});
  // Neither outcome wrote anything: P3 is untouched in KA and SA stays empty.
  EXPECT_TRUE(store.DataListSet("SA").empty());
}

TEST_P(StoreFindUpdateTest, UpdateIsWholeOrNothing) {
  store.appendRecord("KA", samplePerson(1));
  const RecordIdentity record = store.DataListSet("KA").identity(0);
  StoredPerson twoLines = named(9, "加藤", "一");
  twoLines.AS74D = "東京\n都";
  // A line break in a text is refused before anything is written.
  EXPECT_THROW(store.updateListedRecord("KA", record, "KA", twoLines), StoreError);
  // An unknown initial is refused too.
  EXPECT_THROW(store.updateListedRecord("KA", record, "XX", named(9, "加藤", "一")), StoreError);
  db->query("DROP TABLE \"SA\"");
  // A target table that is missing fails the move as a whole, so the record is not taken out of
  // KA.
  EXPECT_THROW(store.updateListedRecord("KA", record, "SA", named(9, "加藤", "一")), StoreError);
  EXPECT_EQ(listedSurnames("KA"), std::vector<std::string>{"P1#1"});
  // After the three failures the record is still in KA with the same shown texts and Seq.
  EXPECT_TRUE(store.holdsListedRecord("KA", record));
}

// Each test runs on the file store and on the server database, named by engineName.
INSTANTIATE_TEST_SUITE_P(Engines, StoreFindUpdateTest, ::testing::Values(StoreEngine::File, StoreEngine::Server),
                         [](const auto& info) { return test::engineName(info.param); });

}  // namespace
}  // namespace tavi

/*
 * Checks DBase, the store of person tables named by initials, on both a store file and a server
 * database through the TestStore parameter. An append takes the last stored row's Num plus 1, and
 * listing renumbers the rows 1..n in stored Seq order. Deletes go by listed number, or by a listed
 * identity that must still match the row. Names outside the fixed table list are refused. Each
 * test gets its own database and uses raw SQL on it to plant odd Num or Seq values.
 */
#include "core/store/dbase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "store_fixture.h"
#include "test_store.h"

namespace tavi {
namespace {

using test::Rows;
using test::sampleId;
using test::samplePerson;

// Every test runs on a store file and on a server's database.
class DBaseTest : public ::testing::TestWithParam<StoreEngine> {
 protected:
  // Each parameter gets a fresh database from make(GetParam()), so the tables start empty.
  DBaseTest() { store.open(db->location()); }

  // The range is inclusive, so (1, 3) appends the three ids 1, 2 and 3.
  void appendSamples(std::string_view initial, int first, int last) {
    for (int id = first; id <= last; ++id) store.appendRecord(initial, samplePerson(id));
  }

  // The ids of the listed records in list order, checking that Num counts 1..n.
  std::vector<int> listedIds(std::string_view initial) {
    std::vector<int> ids;
    StoredList list = store.DataListSet(initial);
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Column 31 is Num and column 0 the surname, from which sampleId recovers the id.
      EXPECT_EQ(list[i][31], std::to_string(i + 1));
      ids.push_back(sampleId(list[i][0]));
    }
    return ids;
  }

  // Gives the rows Num values in stored order, from a list such as "[3, null, 7]".
  void setNums(const std::string& table, const std::string& numsBySeq) {
    std::string sql;
    std::size_t seq = 0;
    // For "[3, null, 7]", start skips the opening bracket. Each piece up to the next comma or
    // bracket goes into the SQL as written, giving Num = 3 for Seq 1, Num = null for Seq 2 and Num
    // = 7 for Seq 3.
    for (std::size_t start = 1; start < numsBySeq.size(); ++seq) {
      std::size_t end = numsBySeq.find_first_of(",]", start);
      sql += "UPDATE \"" + table + "\" SET Num = " + numsBySeq.substr(start, end - start) +
             " WHERE Seq = " + std::to_string(seq + 1) + ";";
      start = end + 1;
    }
    db->query(sql);
  }

  Rows rawNums(const std::string& table) { return db->query("SELECT Num FROM \"" + table + "\" ORDER BY Seq"); }

  // db is declared before store, so the database already exists when the constructor opens it.
  std::unique_ptr<test::TestStore> db = test::TestStore::make(GetParam());
  DBase store;
};

TEST_P(DBaseTest, FirstAppendTakesOneAndLaterOnesFollowTheLastRow) {
  EXPECT_EQ(store.appendRecord("KA", samplePerson(1)), 1);
  EXPECT_EQ(store.appendRecord("KA", samplePerson(2)), 2);
  // After "[3, 7]" the next append takes 8, the last row's Num plus 1, not the row count plus 1.
  setNums("KA", "[3, 7]");
  EXPECT_EQ(store.appendRecord("KA", samplePerson(3)), 8);
  EXPECT_EQ(store.appendRecord("SA", samplePerson(4)), 1);  // tables are numbered apart
}

TEST_P(DBaseTest, AppendTakesOneWhenNoRowHasAProperNumber) {
  appendSamples("KA", 1, 3);
  // None of 0, -4 or NULL is a proper number, and the append falls back to 1.
  setNums("KA", "[0, -4, null]");
  EXPECT_EQ(store.appendRecord("KA", samplePerson(4)), 1);
}

TEST_P(DBaseTest, AppendFollowsTheLastRowEvenWhenOnlyAnEarlierRowIsNumbered) {
  appendSamples("KA", 1, 2);
  // The 5 on the first row is ignored, because only the last stored row's Num counts.
  setNums("KA", "[5, 0]");
  EXPECT_EQ(store.appendRecord("KA", samplePerson(3)), 1);  // last Num 0 plus 1
}

TEST_P(DBaseTest, AppendWhoseNumWouldPassThirtyTwoBitsIsRefusedAndWritesNothing) {
  struct Case {
    std::string numsBySeq;
    std::optional<int32_t> next;  // nullopt: refused
    bool fileOnly = false;        // a value the server's integer column cannot hold
  };
  // The last Num plus 1 must fit int32_t. 2147483646 gives 2147483647, while 2147483647 and above
  // are refused. At the low end, -2147483649 plus 1 is exactly the smallest int32_t and is
  // accepted, but -2147483650 plus 1 is not.
  const Case cases[] = {
      {"[2147483646]", 2147483647},       {"[2147483647]", std::nullopt},    {"[9223372036854775807]", std::nullopt},
      {"[1e300]", std::nullopt, true},    {"[5, -2147483649]", -2147483648},  // the last row's Num plus 1, however odd
      {"[5, -2147483650]", std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    if (c.fileOnly && db->engine() == StoreEngine::Server) continue;
    // Each case uses its own table from kStoreTableNames, so the cases never share rows.
    const std::string table(kStoreTableNames[i]);
    SCOPED_TRACE(c.numsBySeq);
    // The number of commas plus one is the number of rows to append before their Num values are
    // set.
    appendSamples(table, 1, 1 + static_cast<int>(std::count(c.numsBySeq.begin(), c.numsBySeq.end(), ',')));
    setNums(table, c.numsBySeq);
    const auto before = rawNums(table);
    try {
      int32_t num = store.appendRecord(table, samplePerson(9));
      EXPECT_EQ(std::optional<int32_t>(num), c.next);
    } catch (const StoreError& e) {
      EXPECT_FALSE(c.next) << e.what();
      EXPECT_EQ(e.kind(), StoreError::Kind::NumOutOfRange);
      EXPECT_NE(std::string(e.what()).find("「" + table + "」"), std::string::npos) << e.what();
      // A refused append leaves the Num values exactly as they were set, so no row was added or
      // renumbered.
      EXPECT_EQ(rawNums(table), before);
    }
  }
  try {
    // The first case's append left 2147483647 as the last Num, so the next row would need
    // 2147483648.
    store.appendRecord("A", samplePerson(9));  // the first case's table, now at the limit
    ADD_FAILURE() << "a full table took a row";
  } catch (const StoreError& e) {
    EXPECT_NE(std::string(e.what()).find("いっぱいです"), std::string::npos) << e.what();
  }
}

TEST_P(DBaseTest, ListingThatWouldNumberPastThirtyTwoBitsIsRefusedAndChangesNothing) {
  appendSamples("KA", 1, 3);
  setNums("KA", "[9, 9, 9]");
  // Stands in for a table of more than 2147483647 rows: renumbering gives its last row 2147483648.
  db->query(
      db->sqlOf("CREATE TRIGGER oversized AFTER UPDATE OF Num ON \"KA\" WHEN NEW.Seq = 3 "
                "BEGIN UPDATE \"KA\" SET Num = 2147483648 WHERE Seq = 3; END",
                "CREATE FUNCTION oversized() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                "IF NEW.seq = 3 THEN NEW.num := 2147483648; END IF; RETURN NEW; END $$; "
                "CREATE TRIGGER oversized BEFORE UPDATE OF num ON \"KA\" FOR EACH ROW EXECUTE FUNCTION oversized()"));
  // As soon as renumbering touches row 3, the trigger writes a Num past int32_t. On the file it
  // runs after the update, and on the server it rewrites the new row before the update.
  try {
    store.DataListSet("KA");
    ADD_FAILURE() << "listed";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind(), StoreError::Kind::NumOutOfRange);
    EXPECT_NE(std::string(e.what()).find("振り直せません"), std::string::npos) << e.what();
  }
  // The failed listing is taken back as a whole, so all three Num values are still 9.
  EXPECT_EQ(rawNums("KA"), (Rows{{"9"}, {"9"}, {"9"}}));
}

TEST_P(DBaseTest, ListingRenumbersInStoredOrderWhateverTheNumbersWere) {
  appendSamples("KA", 1, 5);
  setNums("KA", "[9, 3, 0, -2, null]");
  // Whatever the old values were, NULL and negatives included, the stored order alone decides the
  // new numbers.
  EXPECT_EQ(listedIds("KA"), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(rawNums("KA"), (Rows{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}));
}

TEST_P(DBaseTest, DeleteThenRelistClosesTheGapAndTheNextAppendFollows) {
  appendSamples("KA", 1, 5);
  store.DataListSet("KA");
  // Listed number 3 is id 3. The next listing closes the gap.
  EXPECT_EQ(store.DataRecordDelete("KA", 3), DeleteOutcome::Deleted);
  EXPECT_EQ(listedIds("KA"), (std::vector<int>{1, 2, 4, 5}));
  // The append continues from the new last Num, 4, and takes 5.
  EXPECT_EQ(store.appendRecord("KA", samplePerson(6)), 5);
  EXPECT_EQ(listedIds("KA"), (std::vector<int>{1, 2, 4, 5, 6}));
}

TEST_P(DBaseTest, DeleteFindsTheFirstRecordOfTheNumberOrNothing) {
  EXPECT_EQ(store.DataRecordDelete("KA", 1), DeleteOutcome::NotFound);  // empty table
  appendSamples("KA", 1, 3);
  // Deleting number 2 removes the first row that carries it, which is id 1. Numbers 0 and 4 match
  // no row.
  setNums("KA", "[2, 2, 1]");
  EXPECT_EQ(store.DataRecordDelete("KA", 4), DeleteOutcome::NotFound);
  EXPECT_EQ(store.DataRecordDelete("KA", 0), DeleteOutcome::NotFound);
  EXPECT_EQ(store.DataRecordDelete("KA", 2), DeleteOutcome::Deleted);
  EXPECT_EQ(listedIds("KA"), (std::vector<int>{2, 3}));
}

TEST_P(DBaseTest, ListedRecordIsDeletedByItsIdentityOnlyWhileItHoldsWhatWasListed) {
  appendSamples("KA", 1, 5);
  const StoredList listed = store.DataListSet("KA");
  DBase other;  // a second program on the same store
  other.open(db->location());

  ASSERT_EQ(other.DataRecordDelete("KA", 1), DeleteOutcome::Deleted);  // row numbers of the listing now miss
  // identity(1) still finds its row although the row numbers have moved, because an identity is
  // not looked up by Num.
  EXPECT_EQ(store.deleteListedRecord("KA", listed.identity(1)), DeleteOutcome::Deleted);

  ASSERT_EQ(other.DataRecordDelete("KA", 3), DeleteOutcome::Deleted);
  // identity(2) belonged to the row the other program just deleted.
  EXPECT_EQ(store.deleteListedRecord("KA", listed.identity(2)), DeleteOutcome::NotFound);

  // The last record deleted and another appended: it takes the freed key.
  ASSERT_EQ(other.DataRecordDelete("KA", 5), DeleteOutcome::Deleted);
  other.appendRecord("KA", samplePerson(6));
  // The new row sits under the listed key but holds other texts, so the result is Changed and
  // nothing is deleted.
  EXPECT_EQ(store.deleteListedRecord("KA", listed.identity(4)), DeleteOutcome::Changed);

  // Ids 4 and 6 remain: id 4 is listed.identity(3), and id 6 is the row appended by the other
  // program.
  EXPECT_EQ(listedIds("KA"), (std::vector<int>{4, 6}));
  // A listing that only renumbered keeps the identities: Num is not part of what is compared.
  const StoredList relisted = store.DataListSet("KA");
  EXPECT_EQ(store.deleteListedRecord("KA", listed.identity(3)), DeleteOutcome::Deleted);
  EXPECT_EQ(store.deleteListedRecord("KA", relisted.identity(1)), DeleteOutcome::Deleted);
  EXPECT_TRUE(store.DataListSet("KA").empty());
}

TEST_P(DBaseTest, DeleteByNumberChecksTheExpectedSurname) {
  appendSamples("KA", 1, 2);
  // Row 1 holds P1, so expecting P2 gives Changed. Number 3 has no row. Neither call deletes
  // anything.
  EXPECT_EQ(store.DataRecordDelete("KA", 1, "P2"), DeleteOutcome::Changed);
  EXPECT_EQ(store.DataRecordDelete("KA", 3, "P1"), DeleteOutcome::NotFound);
  EXPECT_EQ(listedIds("KA"), (std::vector<int>{1, 2}));
  EXPECT_EQ(store.DataRecordDelete("KA", 2, "P2   "), DeleteOutcome::Deleted);  // trailing blanks aside
  EXPECT_EQ(listedIds("KA"), (std::vector<int>{1}));
}

TEST_P(DBaseTest, AppendAfterTheLargestKeyIsRefusedAndAPairIsStoredWholeOrNotAtAll) {
  appendSamples("KA", 1, 1);
  // KA's only row now holds the largest 64-bit Seq, which leaves no key for a row after it.
  db->query("UPDATE \"KA\" SET Seq = 9223372036854775807");
  try {
    store.appendRecords(std::vector<TableRow>{{"SA", samplePerson(2)}, {"KA", samplePerson(3)}});
    ADD_FAILURE() << "a row went after the largest key";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind(), StoreError::Kind::OrderFull);
    EXPECT_NE(std::string(e.what()).find("「KA」の表はいっぱいです"), std::string::npos) << e.what();
  }
  EXPECT_EQ(listedIds("KA"), (std::vector<int>{1}));
  // SA was appended first in the pair, so its row had to be removed when KA failed.
  EXPECT_TRUE(store.DataListSet("SA").empty());  // the pair's first row was taken back
  // Two rows for one table are numbered in order within a single call.
  EXPECT_EQ(store.appendRecords(std::vector<TableRow>{{"SA", samplePerson(2)}, {"SA", samplePerson(3)}}),
            (std::vector<int32_t>{1, 2}));
}

TEST_P(DBaseTest, StoredOrderSurvivesDeletesAndVacuum) {
  appendSamples("KA", 1, 6);
  store.DataListSet("KA");
  store.DataRecordDelete("KA", 1);
  store.DataRecordDelete("KA", 3);  // id 3: the numbers are still those of the listing
  // VACUUM may rebuild the storage, and the listed order must still follow Seq.
  db->query("VACUUM");
  appendSamples("KA", 7, 7);
  db->query("VACUUM");
  EXPECT_EQ(listedIds("KA"), (std::vector<int>{2, 4, 5, 6, 7}));
}

// Stored fields are turned into texts. Blood code 3 lists as AB, 2.5 keeps its fraction, and the
// day number shows eight decimals. AA9 1 lists as 長 and 2 as 次; AS1D 2 lists as 女 and 1 as 男.
TEST_P(DBaseTest, ListedTextsFollowTheListColumns) {
  StoredPerson p = samplePerson(1);
  p.A70AD = "山田" + std::string(18, ' ');
  p.A2P = 1975;
  p.A2XP = 2442523.0 + 15.0 / 24 + 31.0 / 1440;
  p.A98 = "3";
  p.A97 = 2.5;
  p.AA9 = 1;
  p.AS1D = 2;
  p.A71FD = "";
  p.A3FD = " ";
  p.AA8 = -30286;
  store.appendRecord("KA", p);
  p.A98 = "7";
  p.AA9 = 2;
  p.AS1D = 1;
  store.appendRecord("KA", p);

  StoredList list = store.DataListSet("KA");
  ASSERT_EQ(list.size(), 2u);
  const ListedRecord first = list[0];
  EXPECT_EQ(first[0], "山田" + std::string(18, ' '));
  EXPECT_EQ(first[2], "1975");
  EXPECT_EQ(first[7], "AB");
  EXPECT_EQ(first[8], "2.5");
  EXPECT_EQ(first[11], "長");
  EXPECT_EQ(first[12], "女");
  EXPECT_EQ(first[13], "");
  EXPECT_EQ(first[16], "2442523.64652778");
  EXPECT_EQ(first[19], " ");
  EXPECT_EQ(first[30], "-30286");
  EXPECT_EQ(first[31], "1");
  EXPECT_EQ(list[1][7], "");  // no text for a code other than 1 to 4
  EXPECT_EQ(list[1][11], "次");
  EXPECT_EQ(list[1][12], "男");
}

// The blood code reaches the database as text, checked with each engine's own type function.
TEST_P(DBaseTest, BloodCodeIsStoredAsText) {
  StoredPerson p = samplePerson(1);
  p.A98 = "3";
  store.appendRecord("KA", p);
  EXPECT_EQ(db->query(db->sqlOf("SELECT typeof(A98), A98 FROM \"KA\"", "SELECT pg_typeof(A98)::text, A98 FROM \"KA\"")),
            (Rows{{"text", "3"}}));
}

TEST_P(DBaseTest, ATableLackingAColumnIsSaidAsSuchAndTheOthersWork) {
  appendSamples("KA", 1, 1);
  // Dropping a column makes listing KA fail with TableLayout and a message naming the table. Other
  // tables keep working, as the SA append shows.
  db->query("ALTER TABLE \"KA\" DROP COLUMN A97");
  try {
    store.DataListSet("KA");
    ADD_FAILURE() << "listed";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind(), StoreError::Kind::TableLayout) << e.what();
    EXPECT_NE(std::string(e.what()).find("「KA」"), std::string::npos) << e.what();
  }
  EXPECT_EQ(store.appendRecord("SA", samplePerson(2)), 1);
}

TEST_P(DBaseTest, WoIsAStoreTable) {
  EXPECT_EQ(store.appendRecord("WO", samplePerson(1)), 1);
  EXPECT_EQ(store.DataListSet("WO").size(), 1u);
}

TEST_P(DBaseTest, NamesOutsideTheFixedListAreRefusedAndNothingChanges) {
  appendSamples("KA", 1, 2);
  // The refused names include lowercase, empty, unlisted kana, names carrying SQL or a quote, a
  // system table, and mixed case. Each one must be refused by listing, by appending and by
  // deleting.
  const std::string refused[] = {"ka", "", "N", "GA", "KA; DROP TABLE \"KA\"", "KA\"", "sqlite_schema", "Ka"};
  for (const std::string& name : refused) {
    auto expectRefused = [&](auto&& operation) {
      try {
        operation();
        ADD_FAILURE() << "accepted: " << name;
      } catch (const StoreError& e) {
        EXPECT_EQ(e.kind(), StoreError::Kind::TableRefused) << name;
        EXPECT_NE(std::string(e.what()).find("頭文字"), std::string::npos);
      }
    };
    expectRefused([&] { store.DataListSet(name); });
    expectRefused([&] { store.appendRecord(name, samplePerson(9)); });
    expectRefused([&] { store.DataRecordDelete(name, 1); });
  }
  // The schema still has its 45 tables, and KA keeps both rows, so the DROP in one name never ran.
  EXPECT_EQ(db->query(db->sqlOf("SELECT count(*) FROM sqlite_schema WHERE type = 'table'",
                                "SELECT count(*) FROM pg_tables WHERE schemaname = current_schema()")),
            (Rows{{"45"}}));
  EXPECT_EQ(listedIds("KA"), (std::vector<int>{1, 2}));
}

// Each test runs once per engine and is named after that engine.
INSTANTIATE_TEST_SUITE_P(Engines, DBaseTest, ::testing::Values(StoreEngine::File, StoreEngine::Server),
                         [](const auto& info) { return test::engineName(info.param); });

}  // namespace
}  // namespace tavi

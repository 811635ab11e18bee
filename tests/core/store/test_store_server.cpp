// A store on the tests' PostgreSQL server: its address, making a database the store,
// a server that does not answer or that closed the connection, and moving a store
// between a file and the server.
#include <gtest/gtest.h>

#include "core/store/dbase.h"
#include "core/store/server_store.h"
#include "core/store/store_connection.h"
#include "core/store/store_copy.h"
#include "core/store/store_error.h"
#include "store_fixture.h"
#include "test_store.h"

namespace tavi {
namespace {

using test::Rows;
using test::samplePerson;
using test::serverQuery;
using test::testServerUrl;

// The text of a StoreError thrown by work, and its kind.
template <typename Work>
std::pair<StoreError::Kind, std::string> failureOf(Work&& work) {
  try {
    work();
  } catch (const StoreError& e) {
    return {e.kind(), e.what()};
  }
  ADD_FAILURE() << "no failure";
  return {StoreError::Kind::Failed, {}};
}

TEST(StoreLocation, AnAddressNamesAFileOrAServerAndNeverCarriesAPassword) {
  struct Case {
    const char* address;
    std::optional<StoreEngine> engine;  // nullopt: refused
  } cases[] = {
      {"/home/a/Tavi.db", StoreEngine::File},
      {"Tavi.db", StoreEngine::File},
      {"postgresql://office/tavi", StoreEngine::Server},
      {"postgres://office:5432/tavi?sslmode=verify-full", StoreEngine::Server},
      {"postgresql://counsellor:secret@office/tavi", std::nullopt},
      {"postgresql://office/tavi?password=secret", std::nullopt},
      {"postgresql://office/tavi?nosuchsetting=1", std::nullopt},
  };
  for (const Case& c : cases) {
    try {
      const StoreLocation location = storeLocationOf(c.address);
      ASSERT_TRUE(c.engine) << c.address;
      EXPECT_EQ(location.engine, *c.engine) << c.address;
      EXPECT_EQ(location.address, c.address);
    } catch (const StoreError& e) {
      EXPECT_FALSE(c.engine) << c.address << ": " << e.what();
      EXPECT_EQ(e.kind(), StoreError::Kind::AddressRefused);
      EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
    }
  }
}

TEST(StoreLocation, AWindowNamesAStoreInAFewWords) {
  EXPECT_EQ(storeShortName({StoreEngine::File, "/home/a/tavi/Tavi.db"}), "Tavi.db");
  EXPECT_EQ(storeShortName({StoreEngine::Server, "postgresql://office.example:5433/tavi?sslmode=require"}),
            "office.example/tavi");
  EXPECT_EQ(storeShortName({StoreEngine::Server, "postgresql:///tavi?host=/run/postgresql"}), "localhost/tavi");
}

TEST(ServerStore, AServerThatDoesNotAnswerIsSaidAndTheStoreWorksOnceItAnswers) {
  const std::string address = "postgresql:///tavi_test?host=/nonexistent-tavi-folder&user=tavi";
  DBase store;
  auto [kind, message] = failureOf([&] { store.open({StoreEngine::Server, address}); });
  EXPECT_EQ(kind, StoreError::Kind::Unreachable);
  EXPECT_NE(message.find("サーバーのデータベース「" + address + "」に接続できません"), std::string::npos) << message;
  EXPECT_EQ(failureOf([&] { store.DataListSet("KA"); }).first, StoreError::Kind::Unreachable);

  auto server = test::TestStore::make(StoreEngine::Server);
  store.open(server->location());
  EXPECT_EQ(store.appendRecord("KA", samplePerson(1)), 1);
}

TEST(ServerStore, AConnectionTheServerClosedIsMadeAgainForTheNextOperation) {
  auto server = test::TestStore::make(StoreEngine::Server);
  const std::string name = "tavi_reconnect_" + std::to_string(::getpid());
  DBase store;
  store.open({StoreEngine::Server, server->location().address + "&application_name=" + name});
  store.appendRecord("KA", samplePerson(1));
  // The server ends the connection, as a restart or an administrator would.
  EXPECT_EQ(serverQuery(testServerUrl(),
                        "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE "
                        "application_name = '" +
                            name + "'"),
            (Rows{{"1"}}));
  EXPECT_EQ(store.appendRecord("KA", samplePerson(2)), 2);
  EXPECT_EQ(store.DataListSet("KA").size(), 2u);
}

// A schema of its own, without tables, made current by the returned address.
std::string emptySchema(const std::string& name) {
  serverQuery(testServerUrl(), "DROP SCHEMA IF EXISTS " + name + " CASCADE; CREATE SCHEMA " + name);
  return testServerUrl() + "&options=-csearch_path%3D" + name;
}

TEST(ServerStore, InitGivesAnEmptyDatabaseTheTablesKeepsAStoreAndRefusesAnythingElse) {
  const std::string schema = "init_" + std::to_string(::getpid());
  const std::string address = emptySchema(schema);
  auto init = [&] { return initServerStore(*connectToStore({StoreEngine::Server, address})); };
  EXPECT_EQ(init(), StoreInitOutcome::TablesAdded);
  EXPECT_EQ(init(), StoreInitOutcome::Kept);
  EXPECT_EQ(serverQuery(address, "SELECT count(*) FROM pg_tables WHERE schemaname = current_schema()"), (Rows{{"45"}}));

  struct Case {
    const char* change;
    const char* told;
  } cases[] = {
      {"CREATE TABLE notes (x text)", "「notes」"},
      {"DROP TABLE \"WO\"", "「WO」の表がありません"},
      {"ALTER TABLE \"KA\" DROP COLUMN a75d", "「A75D」"},
      {"ALTER TABLE \"KA\" ALTER COLUMN a2p TYPE text", "「KA」"},
      {"ALTER TABLE \"KA\" ADD COLUMN extra text", "「KA」"},
      {"ALTER TABLE \"KA\" DROP CONSTRAINT \"KA_pkey\"", "「KA」"},
  };
  for (const Case& c : cases) {
    const std::string other = emptySchema(schema);
    init();
    serverQuery(other, c.change);
    auto [kind, message] = failureOf(init);
    EXPECT_EQ(kind, StoreError::Kind::NotAStore) << c.change;
    EXPECT_NE(message.find(c.told), std::string::npos) << c.change << ": " << message;
  }
  serverQuery(testServerUrl(), "DROP SCHEMA " + schema + " CASCADE");
}

// Every row of every table, as texts, in stored order, with the key.
Rows everyRow(test::TestStore& store) {
  Rows rows;
  for (std::string_view table : kStoreTableNames)
    for (auto& row : store.query("SELECT '" + std::string(table) + "', Seq, Num, A70AD, A2P, A2XP, A98, AA8 FROM \"" +
                                 std::string(table) + "\" ORDER BY Seq"))
      rows.push_back(std::move(row));
  return rows;
}

TEST(StoreCopy, AStoreMovesFromAFileToTheServerAndBackAsItWas) {
  auto file = test::TestStore::make(StoreEngine::File);
  DBase original;
  original.open(file->location());
  for (int id = 1; id <= 5; ++id) original.appendRecord(id % 2 ? "KA" : "WO", samplePerson(id));
  original.DataRecordDelete("KA", 2);  // a gap in the keys, which the copy keeps
  StoredPerson odd = samplePerson(9);
  odd.A2XP = 2442523.0 + 15.0 / 24 + 31.0 / 1440;  // a real that must survive both engines
  odd.A70AD = "髙橋　𠮷野";
  original.appendRecord("SA", odd);

  const std::string schema = "copy_" + std::to_string(::getpid());
  const StoreLocation server{StoreEngine::Server, emptySchema(schema)};
  EXPECT_EQ(copyStore(file->location(), server).rows, 5u);
  DBase copied;
  copied.open(server);
  const StoredList before = original.DataListSet("KA");
  const StoredList after = copied.DataListSet("KA");
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(test::texts(after[i]), test::texts(before[i]));
    EXPECT_EQ(after.identity(i), before.identity(i));
  }

  auto back = test::TestStore::make(StoreEngine::File);
  back->query("DELETE FROM \"KA\"");  // an empty store file, as init leaves it
  EXPECT_EQ(copyStore(server, back->location()).rows, 5u);
  EXPECT_EQ(everyRow(*back), everyRow(*file));

  // A store that holds anyone is no place to copy to: nothing is written there.
  auto [kind, message] = failureOf([&] { copyStore(file->location(), back->location()); });
  EXPECT_EQ(kind, StoreError::Kind::NotAStore);
  EXPECT_NE(message.find("記録があります"), std::string::npos) << message;
  EXPECT_EQ(everyRow(*back), everyRow(*file));
  serverQuery(testServerUrl(), "DROP SCHEMA " + schema + " CASCADE");
}

}  // namespace
}  // namespace tavi

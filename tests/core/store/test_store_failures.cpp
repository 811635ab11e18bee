// Store failures reach the caller as StoreError with a message to show, and
// nothing already stored is lost.
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "core/settings/program_settings.h"
#include "core/store/dbase.h"
#include "core/store/store_creation.h"
#include "core/store/store_tables.h"
#include "program_folder.h"
#include "store_fixture.h"

namespace tavi {
namespace {

using test::ProgramFolder;
using test::rawQuery;
using test::samplePerson;
using test::TempFolder;

// The error an operation throws; fails the test when it throws none.
template <typename Operation>
StoreError errorOf(Operation&& operation) {
  // Returns the caught error by value; any other exception type passes through and fails the test
  // by itself.
  try {
    operation();
  } catch (const StoreError& e) {
    return e;
  }
  ADD_FAILURE() << "no StoreError";
  // A placeholder so callers can still read kind() and what() after the failure is recorded.
  return StoreError(StoreError::Kind::Failed, "");
}

bool mentions(const StoreError& e, const std::string& text) {
  return std::string(e.what()).find(text) != std::string::npos;
}

TEST(StoreFailure, MissingFileIsReportedAtOpenAndByEveryLaterOperation) {
  ProgramFolder folder;
  // The settings name Tavi.db in the program folder, which is not created, as the next checks
  // show.
  folder.writeSettings("0", "\\Tavi.db");
  DBase store;
  StoreError atOpen = errorOf([&] { store.DataFileOpen(readProgramSettings(folder.str())); });
  EXPECT_EQ(atOpen.kind(), StoreError::Kind::CannotOpen);
  EXPECT_TRUE(mentions(atOpen, folder.file("Tavi.db")));
  // Later operations repeat the very message the failed open gave, so the store keeps the open
  // failure rather than giving a different one.
  EXPECT_EQ(errorOf([&] { store.DataListSet("KA"); }).what(), std::string(atOpen.what()));
  EXPECT_EQ(errorOf([&] { store.appendRecord("KA", samplePerson(1)); }).kind(), StoreError::Kind::CannotOpen);
  EXPECT_FALSE(std::filesystem::exists(folder.file("Tavi.db")));  // the program never creates the store

  createEmptyStore(folder.file("Tavi.db"));  // made later: used without opening anew
  // The path kept from the failed open is tried again by the next operation, which stores the
  // first record with Num 1.
  EXPECT_EQ(store.appendRecord("KA", samplePerson(1)), 1);
}

TEST(StoreFailure, StoreDeletedOrReplacedWhileInUseIsSaidAsSuch) {
  ProgramFolder program;
  const std::string storePath = program.addEmptyStore();
  DBase store;
  store.openFile(storePath);
  store.appendRecord("KA", samplePerson(1));
  // Another file with record 7 moved into its place (both exist at once, so they differ).
  auto anotherStore = [&] {
    const std::string other = program.file("Other.db");
    createEmptyStore(other);
    // Opened once through DBase before the raw insert, so the inserted row goes into a file DBase
    // has already opened.
    DBase().openFile(other);
    // sampleId reads 7 from this surname, which tells the listed record came from the other file.
    rawQuery(other, "INSERT INTO \"KA\" (A70AD, Num) VALUES ('P7', 1)");
    return other;
  };
  std::filesystem::rename(anotherStore(), storePath);
  // The rename puts a different file at the same path; the next operation detects it, throws
  // Replaced naming the path and does not append.
  StoreError replaced = errorOf([&] { store.appendRecord("KA", samplePerson(2)); });
  EXPECT_EQ(replaced.kind(), StoreError::Kind::Replaced);
  EXPECT_TRUE(mentions(replaced, "データファイルが置き換えられました。「" + storePath + "」")) << replaced.what();
  StoredList list = store.DataListSet("KA");  // said once; then the new file is used
  ASSERT_EQ(list.size(), 1u);
  // The record listed is the one from the file moved in, not the first store's P1.
  EXPECT_EQ(test::sampleId(list.cell(0, 0)), 7);

  // Made while the path still exists, so the file that later takes its place is a different one.
  const std::string waiting = anotherStore();
  std::filesystem::remove(storePath);
  for (auto operation : {std::function<void()>([&] { store.DataListSet("KA"); }),
                         std::function<void()>([&] { store.appendRecord("KA", samplePerson(2)); })}) {
    StoreError missing = errorOf(operation);
    // Both reading and writing report Missing with the path while no file is there.
    EXPECT_EQ(missing.kind(), StoreError::Kind::Missing);
    EXPECT_TRUE(mentions(missing, "データファイルが見つかりません。「" + storePath + "」")) << missing.what();
  }
  // Neither failed operation recreated the store at the path.
  EXPECT_FALSE(std::filesystem::exists(storePath));
  std::filesystem::rename(waiting, storePath);
  // A file appearing at the path again is reported as a replacement once; the append after it then
  // works and gets Num 2, after the P7 row the other file already holds.
  EXPECT_EQ(errorOf([&] { store.DataListSet("KA"); }).kind(), StoreError::Kind::Replaced);
  EXPECT_EQ(store.appendRecord("KA", samplePerson(2)), 2);
}

TEST(StoreFailure, EmptyDataFileSettingOrNoOpenAtAll) {
  ProgramFolder folder;
  folder.writeSettings("1", "");
  DBase store;
  // No open was ever tried, so the kind is NotOpened rather than a file failure.
  EXPECT_EQ(errorOf([&] { store.DataRecordDelete("KA", 1); }).kind(), StoreError::Kind::NotOpened);
  EXPECT_EQ(errorOf([&] { store.DataFileOpen(readProgramSettings(folder.str())); }).kind(), StoreError::Kind::FileNotSet);
  // The FileNotSet outcome of the open is kept and repeated by later operations.
  EXPECT_EQ(errorOf([&] { store.DataListSet("KA"); }).kind(), StoreError::Kind::FileNotSet);
}

TEST(StoreFailure, MissingTableOrColumnsConcernOnlyThatTable) {
  ProgramFolder program;
  const std::string storePath = program.addEmptyStore();
  rawQuery(storePath,
           "DROP TABLE \"KA\"; DROP TABLE \"SA\"; CREATE TABLE \"SA\" (Seq INTEGER PRIMARY KEY, A70AD TEXT)");
  DBase store;
  store.DataFileOpen(readProgramSettings(program.str()));
  StoreError missing = errorOf([&] { store.appendRecord("KA", samplePerson(1)); });
  EXPECT_EQ(missing.kind(), StoreError::Kind::TableMissing);
  EXPECT_TRUE(mentions(missing, "「KA」"));
  // A table that exists with the wrong columns gives TableLayout, not TableMissing.
  EXPECT_EQ(errorOf([&] { store.DataListSet("SA"); }).kind(), StoreError::Kind::TableLayout);
  // TA is untouched and stores its first record with Num 1: a broken table stops only operations
  // on that table.
  EXPECT_EQ(store.appendRecord("TA", samplePerson(1)), 1);
}

TEST(StoreFailure, FileThatIsNoDatabaseOrAFolderIsRefusedAtOpen) {
  TempFolder folder;
  // 8192 bytes of the same letter carry no SQLite header, so the file is refused as no database
  // rather than opened.
  std::ofstream(folder.file("Tavi.db"), std::ios::binary) << std::string(8192, 'x');
  std::filesystem::create_directory(folder.file("Folder.db"));
  DBase store;
  StoreError e = errorOf([&] { store.openFile(folder.file("Tavi.db")); });
  EXPECT_EQ(e.kind(), StoreError::Kind::NotADatabase);
  EXPECT_TRUE(mentions(e, "壊れています"));
  e = errorOf([&] { store.openFile(folder.file("Folder.db")); });
  EXPECT_EQ(e.kind(), StoreError::Kind::NotAFile);
  // A folder at the path is refused by kind and named in the message.
  EXPECT_TRUE(mentions(e, "「" + folder.file("Folder.db") + "」はフォルダなど"));
}

TEST(StoreFailure, CreationRefusesAFolderAndNamesTheStoreNotItsTemporaryFile) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("Tavi.db"));
  StoreError e = errorOf([&] { createEmptyStore(folder.file("Tavi.db")); });
  EXPECT_EQ(e.kind(), StoreError::Kind::NotAFile);
  // The folder left at the store's path stays empty: no temporary file is left inside it.
  EXPECT_TRUE(std::filesystem::is_empty(folder.file("Tavi.db")));

  const std::string unreachable = folder.file("missing/Tavi.db");
  e = errorOf([&] { createEmptyStore(unreachable); });
  EXPECT_EQ(e.kind(), StoreError::Kind::CannotOpen);
  EXPECT_TRUE(mentions(e, "「" + unreachable + "」を作れません")) << e.what();
  // The message names the store's path, not the temporary name holding ".new-" that creation
  // writes first.
  EXPECT_FALSE(mentions(e, ".new-")) << e.what();
}

TEST(StoreFailure, DamagedTableIsReportedAndTheOthersStillWork) {
  ProgramFolder program;
  const std::string storePath = program.addEmptyStore();
  {
    DBase store;
    store.openFile(storePath);
    // Fifty KA records and one SA record, stored and closed before the file is changed under
    // SQLite.
    for (int id = 1; id <= 50; ++id) store.appendRecord("KA", samplePerson(id));
    store.appendRecord("SA", samplePerson(99));
  }
  // SQLite numbers pages from 1, so KA's root page starts at byte (root - 1) × page size.
  int root = std::stoi(rawQuery(storePath, "SELECT rootpage FROM sqlite_schema WHERE name = 'KA'")[0][0]);
  int pageSize = std::stoi(rawQuery(storePath, "PRAGMA page_size")[0][0]);
  {
    std::fstream file(storePath, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(root - 1) * pageSize);
    // Overwrites the whole root page of KA with 0xFF bytes, leaving the other pages as they were.
    file << std::string(pageSize, '\xff');
  }
  DBase store;
  store.openFile(storePath);
  EXPECT_EQ(errorOf([&] { store.DataListSet("KA"); }).kind(), StoreError::Kind::Damaged);
  EXPECT_EQ(errorOf([&] { store.appendRecord("KA", samplePerson(51)); }).kind(), StoreError::Kind::Damaged);
  // SA's pages were not touched, so its one record still lists.
  ASSERT_EQ(store.DataListSet("SA").size(), 1u);
}

// For scenarios run in a child process: as root, file permissions bind only after giving up root.
bool actAsOrdinaryUser() {
  // Without root nothing is changed; as root the groups, then the group id, then the user id are
  // dropped to 65534, in this order because after setuid the process could no longer change its
  // group.
  return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0);
}

// A store that cannot be written, as the file or as its folder (no room for the
// journal): it lists in stored order with the numbers it holds, refuses writes as
// read-only, and works as soon as it can be written, without opening it anew.
int readOnlyScenario(const std::string& storePath, const std::string& protectedPath) {
  // A distinct exit code for each failing check lets the death test tell which one failed.
  if (!actAsOrdinaryUser()) return 10;
  auto fail = [](int code, const std::string& what) {
    // Written to stderr so the child's reason shows in the test output.
    std::fprintf(stderr, "%s\n", what.c_str());
    return code;
  };
  try {
    DBase store;
    store.openFile(storePath);
    StoredList list = store.DataListSet("KA");
    // Column 31 is Num; the stored numbers 5 and 9 are listed as they are, since a store that
    // cannot be written is not renumbered.
    if (list.size() != 2 || test::sampleId(list.cell(0, 0)) != 1 || list.cell(0, 31) != "5" || list.cell(1, 31) != "9")
      return fail(1, "not listed as stored");
    // Both an append and a delete must fail as ReadOnly with the read-only message, not as another
    // kind.
    for (auto operation : {std::function<void()>([&] { store.appendRecord("KA", samplePerson(3)); }),
                           std::function<void()>([&] { store.DataRecordDelete("KA", 5); })}) {
      try {
        operation();
        return fail(2, "written");
      } catch (const StoreError& e) {
        if (e.kind() != StoreError::Kind::ReadOnly || !mentions(e, "読み取り専用")) return fail(3, e.what());
      }
    }
    ::chmod(protectedPath.c_str(), protectedPath == storePath ? 0644 : 0755);
    // The append gets 10, one after the highest stored number 9, on the same DBase with no new
    // open.
    if (store.appendRecord("KA", samplePerson(3)) != 10) return fail(4, "append after the store became writable");
    list = store.DataListSet("KA");
    // Once the store can be written, listing renumbers 5, 9 and 10 to 1, 2 and 3.
    if (list.size() != 3 || list.cell(2, 31) != "3") return fail(5, "not renumbered once writable");
  } catch (const StoreError& e) {
    return fail(6, e.what());
  }
  return 0;
}

TEST(StoreFailure, StoreThatCannotBeWrittenIsListedAndWorksOnceWritable) {
  for (bool protectFolder : {false, true}) {
    SCOPED_TRACE(protectFolder ? "read-only folder" : "read-only file");
    ProgramFolder program;
    const std::string storePath = program.addEmptyStore();
    {
      DBase store;
      store.openFile(storePath);
      store.appendRecord("KA", samplePerson(1));
      store.appendRecord("KA", samplePerson(2));
    }
    // With Seq 1 and 2 the numbers become 4 × 1 + 1 = 5 and 4 × 2 + 1 = 9, gaps the scenario
    // checks are kept.
    rawQuery(storePath, "UPDATE \"KA\" SET Num = 4 * Seq + 1");  // 5 and 9
    const std::string protectedPath = protectFolder ? program.str() : storePath;
    // Owned by user 65534, so the child that becomes that user can chmod them back.
    ASSERT_EQ(::chown(program.path().c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(storePath.c_str(), 65534, 65534), 0);
    ::chmod(protectedPath.c_str(), protectFolder ? 0555 : 0444);
    // The scenario runs in a forked child, so giving up root does not touch the test process; exit
    // code 0 means every check passed.
    EXPECT_EXIT(std::exit(readOnlyScenario(storePath, protectedPath)), ::testing::ExitedWithCode(0), "");
    ::chmod(program.path().c_str(), 0755);
  }
}

int unreadableScenario(const std::string& storePath) {
  if (!actAsOrdinaryUser()) return 10;
  try {
    // Opening must fail; reaching the end means it opened and gives exit code 2.
    DBase().openFile(storePath);
  } catch (const StoreError& e) {
    // Success only for CannotOpen with the unreadable message; any other error is printed and
    // gives code 1.
    if (e.kind() == StoreError::Kind::CannotOpen && std::string(e.what()).find("読み込めません") != std::string::npos)
      return 0;
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 2;
}

TEST(StoreFailure, UnreadableFileIsNotCalledReadOnly) {
  ProgramFolder program;
  const std::string storePath = program.addEmptyStore();
  ::chmod(program.path().c_str(), 0755);
  ::chmod(storePath.c_str(), 0);
  EXPECT_EXIT(std::exit(unreadableScenario(storePath)), ::testing::ExitedWithCode(0), "");
}

TEST(StoreFailure, SecondProgramHoldingTheStoreIsWaitedFor) {
  ProgramFolder program;
  const std::string storePath = program.addEmptyStore();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(storePath.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock and keeps the inserted row uncommitted until the thread
  // commits it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO \"KA\" (A70AD, Num) VALUES ('other', 1)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  DBase store;
  store.openFile(storePath);
  // The append waits for the commit instead of failing as Busy, and gets Num 2 because the other
  // program's row now holds 1.
  EXPECT_EQ(store.appendRecord("KA", samplePerson(1)), 2);
  release.join();
  sqlite3_close(other);
  // Both the other program's row and ours are listed.
  EXPECT_EQ(store.DataListSet("KA").size(), 2u);
}

// A command's operations share one wait for a program that holds the store: a second
// operation after a first one gave up waits no more.
TEST(StoreFailure, OperationsSharingOneWaitWaitOnceInAll) {
  ProgramFolder program;
  const std::string storePath = program.addEmptyStore();
  test::HeldStore held(storePath);
  DBase store;
  store.shareOneWait();
  int steps = 0;
  // Counts each step of waiting, which shows how long the operations waited.
  store.setWhileWaiting([&steps] { ++steps; });
  // The held store makes the open give up as Busy after waiting some steps.
  EXPECT_EQ(errorOf([&] { store.openFile(storePath); }).kind(), StoreError::Kind::Busy);
  const int firstWait = steps;
  EXPECT_EQ(errorOf([&] { store.appendRecord("KA", samplePerson(1)); }).kind(), StoreError::Kind::Busy);
  EXPECT_GT(firstWait, 0);
  // The second operation adds at most one step: it shares the wait already used up instead of
  // starting a new one.
  EXPECT_LE(steps, firstWait + 1);
}

// `store init` on a file that is there: an empty one gets the tables, a store is kept,
// anything else is refused with what is wrong and left as it was.
TEST(StoreFailure, InitFillsAnEmptyFileAndRefusesADatabaseThatIsNoStore) {
  struct Case {
    const char* name;
    std::string sql;  // run on a file of 0 bytes, when there is any
    std::optional<StoreInitOutcome> outcome;
    const char* named;  // what the refusal names
  };
  // Each case is a file of 0 bytes, run through the SQL when there is any, and either the expected
  // outcome or the text the refusal must name.
  const Case cases[] = {
      {"0 bytes", "", StoreInitOutcome::TablesAdded, ""},
      {"no tables", "PRAGMA user_version = 1", StoreInitOutcome::TablesAdded, ""},
      {"foreign table", "CREATE TABLE notes (text TEXT)", std::nullopt, "「notes」"},
      {"one table", createTableSql("KA"), std::nullopt, "「A」の表がありません"},
      {"other columns", "CREATE TABLE KA (A70AD TEXT)", std::nullopt, "「KA」の表"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string path = folder.file("Tavi.db");
    // Creates the file with 0 bytes, so init finds a file there and must decide what to do with
    // it.
    std::ofstream(path).close();
    if (!c.sql.empty()) rawQuery(path, c.sql);
    // The table names before init, compared after a refusal to show the file was left as it was.
    const auto before = rawQuery(path, "SELECT name FROM sqlite_schema");
    if (c.outcome) {
      EXPECT_EQ(initStore(path), *c.outcome) << c.name;
      DBase store;
      store.openFile(path);
      // The added tables work: a first WO record gets Num 1.
      EXPECT_EQ(store.appendRecord("WO", samplePerson(1)), 1) << c.name;
      // A second init on the finished store keeps it instead of adding or refusing.
      EXPECT_EQ(initStore(path), StoreInitOutcome::Kept) << c.name;
    } else {
      StoreError e = errorOf([&] { initStore(path); });
      EXPECT_EQ(e.kind(), StoreError::Kind::NotAStore) << c.name;
      EXPECT_TRUE(mentions(e, c.named)) << c.name << ": " << e.what();
      EXPECT_EQ(rawQuery(path, "SELECT name FROM sqlite_schema"), before) << c.name;
    }
  }
}

}  // namespace
}  // namespace tavi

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
#include <thread>

#include "core/store/dbase.h"
#include "core/store/store_creation.h"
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
  try {
    operation();
  } catch (const StoreError& e) {
    return e;
  }
  ADD_FAILURE() << "no StoreError";
  return StoreError(StoreError::Kind::Failed, "");
}

bool mentions(const StoreError& e, const std::string& text) {
  return std::string(e.what()).find(text) != std::string::npos;
}

TEST(StoreFailure, MissingFileIsReportedAtOpenAndByEveryLaterOperation) {
  ProgramFolder folder;
  folder.writeSettings("0", "\\Tavi.db");
  DBase store;
  StoreError atOpen = errorOf([&] { store.DataFileOpen(folder.str(), 0); });
  EXPECT_EQ(atOpen.kind(), StoreError::Kind::CannotOpen);
  EXPECT_TRUE(mentions(atOpen, folder.file("Tavi.db")));
  EXPECT_FALSE(store.isOpen());
  EXPECT_EQ(errorOf([&] { store.DataListSet("KA"); }).what(), std::string(atOpen.what()));
  EXPECT_EQ(errorOf([&] { store.appendRecord("KA", samplePerson(1)); }).kind(), StoreError::Kind::CannotOpen);
  EXPECT_FALSE(std::filesystem::exists(folder.file("Tavi.db")));  // the program never creates the store
}

TEST(StoreFailure, EmptyDataFileSettingOrNoOpenAtAll) {
  ProgramFolder folder;
  folder.writeSettings("1", "");
  DBase store;
  EXPECT_EQ(errorOf([&] { store.DataRecordDelete("KA", 1); }).kind(), StoreError::Kind::NotOpened);
  EXPECT_EQ(errorOf([&] { store.DataFileOpen(folder.str(), 1); }).kind(), StoreError::Kind::FileNotSet);
  EXPECT_EQ(errorOf([&] { store.DataListSet("KA"); }).kind(), StoreError::Kind::FileNotSet);
}

TEST(StoreFailure, MissingTableOrColumnsConcernOnlyThatTable) {
  ProgramFolder program;
  const std::string storePath = program.addEmptyStore();
  rawQuery(storePath,
           "DROP TABLE \"KA\"; DROP TABLE \"SA\"; CREATE TABLE \"SA\" (Seq INTEGER PRIMARY KEY, A70AD TEXT)");
  DBase store;
  store.DataFileOpen(program.str(), 0);
  StoreError missing = errorOf([&] { store.appendRecord("KA", samplePerson(1)); });
  EXPECT_EQ(missing.kind(), StoreError::Kind::TableMissing);
  EXPECT_TRUE(mentions(missing, "「KA」"));
  EXPECT_EQ(errorOf([&] { store.DataListSet("SA"); }).kind(), StoreError::Kind::TableLayout);
  EXPECT_EQ(store.appendRecord("TA", samplePerson(1)), 1);
}

TEST(StoreFailure, FileThatIsNoDatabaseOrAFolderIsRefusedAtOpen) {
  TempFolder folder;
  std::ofstream(folder.file("Tavi.db"), std::ios::binary) << std::string(8192, 'x');
  std::filesystem::create_directory(folder.file("Folder.db"));
  DBase store;
  StoreError e = errorOf([&] { store.openFile(folder.file("Tavi.db")); });
  EXPECT_EQ(e.kind(), StoreError::Kind::NotADatabase);
  EXPECT_TRUE(mentions(e, "壊れています"));
  e = errorOf([&] { store.openFile(folder.file("Folder.db")); });
  EXPECT_EQ(e.kind(), StoreError::Kind::NotAFile);
  EXPECT_TRUE(mentions(e, "「" + folder.file("Folder.db") + "」はフォルダなど"));
}

TEST(StoreFailure, CreationRefusesAFolderAndNamesTheStoreNotItsTemporaryFile) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("Tavi.db"));
  StoreError e = errorOf([&] { createEmptyStore(folder.file("Tavi.db")); });
  EXPECT_EQ(e.kind(), StoreError::Kind::NotAFile);
  EXPECT_TRUE(std::filesystem::is_empty(folder.file("Tavi.db")));

  const std::string unreachable = folder.file("missing/Tavi.db");
  e = errorOf([&] { createEmptyStore(unreachable); });
  EXPECT_EQ(e.kind(), StoreError::Kind::CannotOpen);
  EXPECT_TRUE(mentions(e, "「" + unreachable + "」を作れません")) << e.what();
  EXPECT_FALSE(mentions(e, ".new-")) << e.what();
}

TEST(StoreFailure, DamagedTableIsReportedAndTheOthersStillWork) {
  ProgramFolder program;
  const std::string storePath = program.addEmptyStore();
  {
    DBase store;
    store.openFile(storePath);
    for (int id = 1; id <= 50; ++id) store.appendRecord("KA", samplePerson(id));
    store.appendRecord("SA", samplePerson(99));
  }
  int root = std::stoi(rawQuery(storePath, "SELECT rootpage FROM sqlite_schema WHERE name = 'KA'")[0][0]);
  int pageSize = std::stoi(rawQuery(storePath, "PRAGMA page_size")[0][0]);
  {
    std::fstream file(storePath, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(root - 1) * pageSize);
    file << std::string(pageSize, '\xff');
  }
  DBase store;
  store.openFile(storePath);
  EXPECT_EQ(errorOf([&] { store.DataListSet("KA"); }).kind(), StoreError::Kind::Damaged);
  EXPECT_EQ(errorOf([&] { store.appendRecord("KA", samplePerson(51)); }).kind(), StoreError::Kind::Damaged);
  ASSERT_EQ(store.DataListSet("SA").size(), 1u);
}

// For scenarios run in a child process: as root, file permissions bind only after giving up root.
bool actAsOrdinaryUser() {
  return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0);
}

int readOnlyScenario(const std::string& storePath) {
  if (!actAsOrdinaryUser()) return 10;
  DBase store;
  store.openFile(storePath);
  auto refusedAsReadOnly = [](auto&& operation) {
    try {
      operation();
    } catch (const StoreError& e) {
      if (e.kind() == StoreError::Kind::ReadOnly && std::string(e.what()).find("読み取り専用") != std::string::npos)
        return true;
      std::fprintf(stderr, "%s\n", e.what());
    }
    return false;
  };
  if (!refusedAsReadOnly([&] { store.appendRecord("KA", samplePerson(3)); })) return 1;
  if (!refusedAsReadOnly([&] { store.DataRecordDelete("KA", 1); })) return 2;
  if (!refusedAsReadOnly([&] { store.DataListSet("KA"); })) return 3;  // a listing renumbers
  return 0;
}

TEST(StoreFailure, ReadOnlyFileRefusesWritesAndKeepsItsRecords) {
  ProgramFolder program;
  const std::string storePath = program.addEmptyStore();
  {
    DBase store;
    store.openFile(storePath);
    store.appendRecord("KA", samplePerson(1));
    store.appendRecord("KA", samplePerson(2));
  }
  ::chmod(program.path().c_str(), 0755);
  ::chmod(storePath.c_str(), 0444);
  EXPECT_EXIT(std::exit(readOnlyScenario(storePath)), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(rawQuery(storePath, "SELECT count(*) FROM \"KA\"")[0][0], "2");
}

int unreadableScenario(const std::string& storePath) {
  if (!actAsOrdinaryUser()) return 10;
  try {
    DBase().openFile(storePath);
  } catch (const StoreError& e) {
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
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO \"KA\" (A70AD, Num) VALUES ('other', 1)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  DBase store;
  store.openFile(storePath);
  EXPECT_EQ(store.appendRecord("KA", samplePerson(1)), 2);
  release.join();
  sqlite3_close(other);
  EXPECT_EQ(store.DataListSet("KA").size(), 2u);
}

}  // namespace
}  // namespace tavi

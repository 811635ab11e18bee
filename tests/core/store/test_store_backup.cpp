// Backup and restore of the store: a consistent copy while another connection writes,
// refused sources that leave the store as it was, the dated copy a restore keeps.
#include "core/store/store_backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "core/store/dbase.h"
#include "core/store/store_check.h"
#include "core/store/store_creation.h"
#include "core/store/store_tables.h"
#include "store_fixture.h"
#include "temp_folder.h"

namespace tavi {
namespace {

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file as bytes; a path that cannot be opened gives an empty string.
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Surnames of a table in stored order, as a DBase on the file lists them.
std::vector<std::string> surnames(const std::string& path, std::string_view initial = "KA") {
  DBase store;
  store.openFile(path);
  std::vector<std::string> names;
  store.listRecords(initial, [&](const ListedRecord& record) { names.emplace_back(record[0]); });
  return names;
}

// Every file of the folder but the ones named.
std::vector<std::string> otherFiles(const test::TempFolder& folder, std::initializer_list<std::string> known) {
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    std::string name = entry.path().filename().string();
    // Tests require this list to be empty, so no temporary or kept file may remain beside the
    // store and its named copies.
    if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
  }
  return others;
}

class StoreBackupTest : public ::testing::Test {
 protected:
  // Every test starts from a new empty store in its own temporary folder, opened by store, the
  // connection later expected to notice a restore.
  StoreBackupTest() {
    createEmptyStore(storePath);
    store.openFile(storePath);
  }

  void append(int from, int to) {
    std::vector<TableRow> rows;
    for (int id = from; id < to; ++id) rows.push_back({"KA", test::samplePerson(id)});
    store.appendRecords(rows);
  }

  test::TempFolder folder;
  // Declared after folder, which it uses, since members are initialised in declaration order.
  std::string storePath = folder.file("Tavi.db");
  DBase store;
};

TEST_F(StoreBackupTest, CopyTakenWhileAnotherConnectionWritesIsWholeAndChecked) {
  append(0, 3000);  // some hundred pages, copied over many steps
  DBase writer;
  writer.openFile(storePath);
  std::vector<std::pair<int, int>> steps;
  // The callback receives remaining and total for each step, and the test writes to the store
  // through a second connection from inside it.
  backupStore(storePath, folder.file("copy.db"), [&](int remaining, int total) {
    steps.emplace_back(remaining, total);
    // Each write makes the copy start over; after a few it takes the rest in one step.
    if (steps.size() <= 5) writer.appendRecord("KA", test::samplePerson(10000 + static_cast<int>(steps.size())));
  });

  // More than six reports show the copy went on after the five writes, a final zero remaining
  // shows it finished, and a first total above 64 shows the copy needed several steps.
  ASSERT_GT(steps.size(), 6u);
  EXPECT_EQ(steps.back().first, 0);
  EXPECT_GT(steps.front().second, 64);
  EXPECT_NO_THROW(checkStoreFile(folder.file("copy.db")));
  // Every write that came before the copy's end is in it, in order.
  EXPECT_EQ(surnames(folder.file("copy.db")), surnames(storePath));
  // 3000 appended records plus the five written from the callback give 3005.
  EXPECT_EQ(surnames(storePath).size(), 3005u);
  EXPECT_EQ(otherFiles(folder, {"Tavi.db", "copy.db"}), std::vector<std::string>{});
}

TEST_F(StoreBackupTest, ReplacesAnOldTargetWholeAndRefusesUnwritableOnes) {
  append(0, 2);
  // The old target holds unrelated bytes; after the backup it reads as a store with just the two
  // records.
  writeBytes(folder.file("copy.db"), "an older copy");
  backupStore(storePath, folder.file("copy.db"));
  EXPECT_EQ(surnames(folder.file("copy.db")).size(), 2u);

  // A path in a missing folder, the store itself and the folder: each must fail with CannotWrite,
  // and the store and folder must stay as they were.
  for (const std::string& target : {folder.file("no folder/copy.db"), storePath, folder.str()}) {
    try {
      backupStore(storePath, target);
      ADD_FAILURE() << target;
    } catch (const StoreError& e) {
      EXPECT_EQ(e.kind(), StoreError::Kind::CannotWrite) << target << ": " << e.what();
    }
  }
  EXPECT_EQ(surnames(storePath).size(), 2u);
  EXPECT_EQ(otherFiles(folder, {"Tavi.db", "copy.db"}), std::vector<std::string>{});
}

TEST_F(StoreBackupTest, RestoreKeepsTheCurrentStoreAsADatedCopy) {
  append(0, 2);
  backupStore(storePath, folder.file("backup.db"));
  append(2, 5);

  // Restore returns the path of the copy it kept of the replaced store: the store's own name with
  // a date and time and .bak, in the same folder.
  const std::string kept = restoreStore(storePath, folder.file("backup.db"));
  EXPECT_TRUE(std::regex_match(kept, std::regex(".*/Tavi\\.db\\.\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.bak"))) << kept;
  // The kept copy holds the five records the store had; the store now holds the backup's two and
  // has the backup's size.
  EXPECT_EQ(surnames(kept).size(), 5u);
  EXPECT_EQ(surnames(storePath).size(), 2u);
  EXPECT_EQ(bytesOf(folder.file("backup.db")).size(), std::filesystem::file_size(storePath));

  // The DBase that worked on the old file is told once; opening the path again takes the new one.
  try {
    store.DataListSet("KA");
    ADD_FAILURE() << "the replaced file went unnoticed";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind(), StoreError::Kind::Replaced);
  }
  // A DBase opened before a restore sees the restored content after openFile is called again, here
  // the five records of the kept copy.
  DBase program;
  program.openFile(storePath);
  restoreStore(storePath, kept);
  program.openFile(storePath);
  EXPECT_EQ(program.DataListSet("KA").size(), 5u);

  // A second restore in the same second keeps its copy under another name.
  EXPECT_NE(restoreStore(storePath, folder.file("backup.db")), restoreStore(storePath, folder.file("backup.db")));
}

TEST_F(StoreBackupTest, RestoreReplacesAStoreThatIsNoDatabaseAndCreatesAMissingOne) {
  backupStore(storePath, folder.file("backup.db"));
  // A store file that is no database does not stop a restore; its bytes are kept unchanged.
  writeBytes(storePath, "not a database at all, but kept");
  const std::string kept = restoreStore(storePath, folder.file("backup.db"));
  EXPECT_EQ(bytesOf(kept), "not a database at all, but kept");
  EXPECT_NO_THROW(checkStoreFile(storePath));

  std::filesystem::remove(storePath);
  // With no store file, restore creates it from the source and returns an empty path, as nothing
  // was kept.
  EXPECT_EQ(restoreStore(storePath, folder.file("backup.db")), "");
  EXPECT_NO_THROW(checkStoreFile(storePath));
}

// How a refused source is made from a copy of the store.
struct RefusedSource {
  // Also the source's file name and the label in failure messages.
  const char* name;
  std::function<void(const std::string& path)> make;
};

void editStore(const std::string& path, const std::string& sql) {
  // Starting from a real empty store, each source differs from one only in what the SQL changes.
  createEmptyStore(path);
  test::rawQuery(path, sql);
}

std::string withExtraColumn() {
  std::string sql = createTableSql("KA");
  // The extra column goes in before the last character of the table's SQL, and the table is made
  // again with that definition.
  return "DROP TABLE \"KA\"; " + sql.insert(sql.size() - 1, ", Extra TEXT DEFAULT (randomblob(9))");
}

TEST_F(StoreBackupTest, RestoreRefusesWhatIsNoStoreOfThisProgramAndKeepsTheStore) {
  append(0, 3);
  const std::string before = bytesOf(storePath);
  // Each source must be refused with NotAStore and leave the store byte for byte as before.
  const std::vector<RefusedSource> sources = {
      {"text file", [](const std::string& p) { writeBytes(p, "頭文字,姓\r\nKA,山田\r\n"); }},
      {"empty file", [](const std::string& p) { writeBytes(p, ""); }},
      {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"foreign table", [](const std::string& p) { editStore(p, "CREATE TABLE Other (a)"); }},
      {"view", [](const std::string& p) { editStore(p, "CREATE VIEW Shown AS SELECT 1"); }},
      {"trigger",
       [](const std::string& p) {
         editStore(p, "CREATE TRIGGER t AFTER INSERT ON \"KA\" BEGIN DELETE FROM \"KA\"; END");
       }},
      {"index", [](const std::string& p) { editStore(p, "CREATE INDEX ByName ON \"KA\" (A70AD)"); }},
      {"missing column",
       [](const std::string& p) {
         editStore(p, "DROP TABLE \"KA\"; CREATE TABLE \"KA\" (Seq INTEGER PRIMARY KEY, A70AD TEXT, Num INTEGER)");
       }},
      {"Seq not the key",
       [](const std::string& p) {
         std::string sql = createTableSql("KA");
         // 19 is the length of INTEGER PRIMARY KEY, so Seq becomes a TEXT column.
         editStore(p, "DROP TABLE \"KA\"; " + sql.replace(sql.find("INTEGER PRIMARY KEY"), 19, "TEXT"));
       }},
      {"other definition", [](const std::string& p) { editStore(p, withExtraColumn()); }},
      {"virtual table",
       [](const std::string& p) { editStore(p, "DROP TABLE \"KA\"; CREATE VIRTUAL TABLE \"KA\" USING fts5(A70AD)"); }},
      {"damaged pages",
       [this](const std::string& p) {
         backupStore(storePath, p);
         std::string bytes = bytesOf(p);
         // Keeps the first 4196 bytes of a real backup and overwrites every seventh byte after
         // them with 0x5a.
         for (std::size_t i = 4096 + 100; i < bytes.size(); i += 7) bytes[i] = '\x5a';
         writeBytes(p, bytes);
       }},
  };
  for (const RefusedSource& source : sources) {
    const std::string path = folder.file(std::string("source ") + source.name);
    source.make(path);
    try {
      restoreStore(storePath, path);
      ADD_FAILURE() << source.name << " was restored";
    } catch (const StoreError& e) {
      EXPECT_EQ(e.kind(), StoreError::Kind::NotAStore) << source.name << ": " << e.what();
    }
    EXPECT_TRUE(bytesOf(storePath) == before) << source.name;
    // Each source is removed so the final check can require that only the store is left, which
    // also shows no refused restore kept a copy.
    std::filesystem::remove_all(path);
  }
  EXPECT_EQ(otherFiles(folder, {"Tavi.db"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavi

#include "core/store/store_backup.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <optional>

#include "core/store/file_replacement.h"
#include "core/store/sqlite_connection.h"
#include "core/store/store_check.h"
#include "core/store/store_error.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

// Pages per step: a short hold on the store between which other programs get their turn.
constexpr int kPagesPerStep = 64;
// When other programs' writes made the copy start over this often, it takes the rest in
// one step, holding them off for that step only.
constexpr int kRestartsBeforeOneStep = 3;

bool isSourceFailure(int resultCode) {
  switch (resultCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return true;
    default: return false;
  }
}

// A failure of the file being written, told by the name the user gave it.
[[noreturn]] void failWriting(const StoreError& e, const std::string& target) {
  if (e.kind() == StoreError::Kind::DiskFull) throw StoreError(e.kind(), messages::storeCopyDiskFull(target));
  throw StoreError(StoreError::Kind::CannotWrite, messages::storeCannotWriteFile(target));
}

// Copies every page of source into the database at temporary.path() with the online
// backup, then checks the copy when asked to.
void copyPages(SqliteConnection& source, const TemporaryFile& temporary, const BackupProgress& progress,
               bool checkCopy) {
  std::optional<SqliteConnection> copy;
  try {
    copy.emplace(temporary.path(), SqliteConnection::Mode::Create);
  } catch (const StoreError& e) {
    failWriting(e, temporary.target());
  }
  sqlite3_backup* backup = sqlite3_backup_init(copy->handle(), "main", source.handle(), "main");
  if (!backup) throw StoreError(StoreError::Kind::CannotWrite, messages::storeCannotWriteFile(temporary.target()));
  int restarts = 0;
  int lastRemaining = -1;
  int rc = SQLITE_OK;
  while (rc == SQLITE_OK) {
    rc = sqlite3_backup_step(backup, restarts < kRestartsBeforeOneStep ? kPagesPerStep : -1);
    const int remaining = sqlite3_backup_remaining(backup);
    if (rc == SQLITE_OK && lastRemaining >= 0 && remaining > lastRemaining) ++restarts;
    lastRemaining = remaining;
    if (progress && (rc == SQLITE_OK || rc == SQLITE_DONE)) progress(remaining, sqlite3_backup_pagecount(backup));
  }
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) {
    if (isSourceFailure(rc)) source.fail(rc);
    try {
      copy->fail(rc);
    } catch (const StoreError& e) {
      failWriting(e, temporary.target());
    }
  }
  if (checkCopy) checkIntegrity(*copy, temporary.target());
}

std::optional<std::pair<dev_t, ino_t>> fileIdentity(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

// "<store>.YYYY-MM-DD-HHMMSS.bak", with "-2", "-3", ... before ".bak" when taken.
std::string datedCopyPath(const std::string& storePath) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  const std::string stem = storePath + "." + stamp;
  std::string path = stem + ".bak";
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path)); ++n)
    path = stem + "-" + std::to_string(n) + ".bak";
  return path;
}

// A store that is no database any more is still kept, as it is.
void copyAsIs(const std::string& storePath, const std::string& kept) {
  TemporaryFile temporary(kept);
  std::error_code error;
  if (!std::filesystem::copy_file(storePath, temporary.path(), error))
    throw StoreError(StoreError::Kind::CannotWrite, messages::storeCannotWriteFile(kept));
  putInPlace(temporary);
}

bool isDamage(const StoreError& e) {
  return e.kind() == StoreError::Kind::NotADatabase || e.kind() == StoreError::Kind::Damaged;
}

// Keeps the current store as a dated copy, as a database when it still is one.
void keepCurrentStore(const std::string& storePath, const std::string& kept) {
  try {
    backupStore(storePath, kept);
    return;
  } catch (const StoreError& e) {
    if (!isDamage(e)) throw;
  }
  copyAsIs(storePath, kept);
}

// Copies source into the temporary file after checking it, in one read transaction,
// so that what was checked is what is copied.
void takeCheckedCopy(const std::string& source, const TemporaryFile& restored) {
  auto db = openOfferedStore(source);
  StoreTransaction read(*db, TransactionKind::Read);
  checkStoreDatabase(*db, source);
  copyPages(*db, restored, {}, false);
  read.commit();
}

}  // namespace

void backupStore(const std::string& storePath, const std::string& target, const BackupProgress& progress) {
  auto store = fileIdentity(storePath);
  if (store && store == fileIdentity(target))
    throw StoreError(StoreError::Kind::CannotWrite, messages::storeBackupOverStore(target));
  expectFileOrFree(target);
  // Read-write, so that a journal a crashed writer left is rolled back first.
  SqliteConnection source(storePath, SqliteConnection::Mode::OpenExisting);
  TemporaryFile temporary(target);
  copyPages(source, temporary, progress, true);
  putInPlace(temporary);
}

std::string restoreStore(const std::string& storePath, const std::string& source) {
  TemporaryFile restored(storePath);
  takeCheckedCopy(source, restored);
  std::string kept;
  std::optional<SqliteConnection> current;
  std::optional<StoreTransaction> holdWriters;
  if (std::filesystem::exists(std::filesystem::symlink_status(storePath))) {
    // Other programs may go on reading, but write nothing from the kept copy to the end.
    try {
      current.emplace(storePath, SqliteConnection::Mode::OpenExisting);
      holdWriters.emplace(*current);
    } catch (const StoreError& e) {
      if (!isDamage(e)) throw;
    }
    kept = datedCopyPath(storePath);
    keepCurrentStore(storePath, kept);
  }
  putInPlace(restored);
  return kept;
}

}  // namespace tavi

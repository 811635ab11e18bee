#include "core/store/store_creation.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "core/store/sqlite_connection.h"
#include "core/store/store_check.h"
#include "core/store/store_error.h"
#include "core/store/store_tables.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

// A file already there is kept; a folder or the like there can never become the store.
void refuseTakenPath(const std::string& path) {
  std::error_code ignored;
  auto status = std::filesystem::status(path, ignored);
  if (!std::filesystem::exists(status)) return;
  if (!std::filesystem::is_regular_file(status))
    throw StoreError(StoreError::Kind::NotAFile, messages::storeNotAFile(path));
  throw StoreError(StoreError::Kind::AlreadyExists, messages::storeAlreadyExists(path));
}

void createTables(SqliteConnection& db) {
  for (std::string_view name : kStoreTableNames) db.execute(createTableSql(name));
}

bool holdsNothing(SqliteConnection& db) {
  SqliteStatement schema(db, "SELECT count(*) FROM sqlite_schema");
  return schema.step() && schema.integer(0) == 0;
}

// The user knows the store by its name, not by the temporary file it is built as.
StoreError creationFailure(const StoreError& e, const std::string& path) {
  if (e.kind() == StoreError::Kind::DiskFull) return StoreError(e.kind(), messages::storeDiskFull(path));
  return StoreError(StoreError::Kind::CannotOpen, messages::storeCannotCreate(path));
}

}  // namespace

void createEmptyStore(const std::string& path) {
  refuseTakenPath(path);
  const std::string temporary = path + ".new-" + std::to_string(::getpid());
  std::remove(temporary.c_str());
  struct RemoveTemporary {
    const std::string& file;
    ~RemoveTemporary() { std::remove(file.c_str()); }
  } removeTemporary{temporary};
  try {
    SqliteConnection db(temporary, SqliteConnection::Mode::Create);
    StoreTransaction transaction(db);
    createTables(db);
    transaction.commit();
  } catch (const StoreError& e) {
    throw creationFailure(e, path);
  }
  // link() fails when the path is taken, unlike rename(), which would replace it.
  if (::link(temporary.c_str(), path.c_str()) != 0) {
    if (errno == EEXIST) refuseTakenPath(path);
    throw StoreError(StoreError::Kind::CannotOpen, messages::storeCannotCreate(path));
  }
}

StoreInitOutcome initStore(const std::string& path) {
  try {
    createEmptyStore(path);
    return StoreInitOutcome::Created;
  } catch (const StoreError& e) {
    if (e.kind() != StoreError::Kind::AlreadyExists) throw;
  }
  // Looked at and, when empty, filled in one write transaction: no other program
  // starts on the same empty file meanwhile.
  SqliteConnection db(path, SqliteConnection::Mode::OpenExisting);
  StoreTransaction transaction(db);
  const bool empty = holdsNothing(db);
  if (empty) {
    createTables(db);
  } else {
    checkStoreDatabase(db, path, StoreCheckPurpose::Init);
  }
  transaction.commit();
  return empty ? StoreInitOutcome::TablesAdded : StoreInitOutcome::Kept;
}

}  // namespace tavi

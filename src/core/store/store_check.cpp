#include "core/store/store_check.h"

#include <filesystem>
#include <map>

#include "core/store/kasira_table.h"
#include "core/store/sqlite_connection.h"
#include "core/store/store_error.h"
#include "core/store/store_tables.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

[[noreturn]] void refuse(std::string message) { throw StoreError(StoreError::Kind::NotAStore, message); }

// A file offered to be restored or to be made the store is refused with the reason and
// what was (not) done.
std::string_view refusedTail(StoreCheckPurpose purpose) {
  return purpose == StoreCheckPurpose::Restore ? messages::kRestoreRefused : messages::kInitRefused;
}

// A name read from the file, shown in a message: short, and without control characters.
std::string shownName(std::string_view name) {
  constexpr std::size_t kShownBytes = 60;
  std::string shown(name.substr(0, kShownBytes));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return shown;
}

struct ColumnInfo {
  std::string type;
  bool key = false;
  bool plain = false;  // neither hidden nor generated
};

// The columns SQLite made of the table's definition; the name is bound, never SQL text.
std::map<std::string, ColumnInfo, std::less<>> columnsOf(SqliteConnection& db, std::string_view table) {
  SqliteStatement info(db, "SELECT name, type, pk, hidden FROM pragma_table_xinfo(?1)");
  info.bind(1, table);
  std::map<std::string, ColumnInfo, std::less<>> columns;
  while (info.step())
    columns[std::string(info.text(0))] = {std::string(info.text(1)), info.integer(2) == 1, info.integer(3) == 0};
  return columns;
}

void checkTable(SqliteConnection& db, std::string_view shownPath, std::string_view table, std::string_view definition,
                std::string_view tail) {
  // Only an ordinary table is looked into: a virtual one would run its module.
  const std::string expected = createTableSql(table);
  const std::string_view opening = std::string_view(expected).substr(0, expected.find('('));
  if (!definition.starts_with(opening)) refuse(messages::storeTableDefinition(shownPath, table) + std::string(tail));
  const auto columns = columnsOf(db, table);
  for (std::string_view column : kStoreColumnNames) {
    auto found = columns.find(column);
    if (found == columns.end() || !found->second.plain)
      refuse(messages::storeMissingColumn(shownPath, table, column) + std::string(tail));
  }
  auto seq = columns.find(kStoreOrderColumn);
  if (seq == columns.end() || !seq->second.plain || !seq->second.key || seq->second.type != "INTEGER")
    refuse(messages::storeMissingColumn(shownPath, table, kStoreOrderColumn) + std::string(tail));
  // Constraints, defaults or collations of another definition would run as the program writes.
  if (definition != expected) refuse(messages::storeTableDefinition(shownPath, table) + std::string(tail));
}

void checkSchema(SqliteConnection& db, std::string_view shownPath, StoreCheckPurpose purpose) {
  const std::string_view tail = refusedTail(purpose);
  SqliteStatement schema(db, "SELECT type, name, sql FROM sqlite_schema");
  std::size_t tables = 0;
  while (schema.step()) {
    const std::string_view name = schema.text(1);
    if (schema.text(0) != "table" || !isStoreTableName(name))
      refuse(messages::storeForeignObject(shownPath, shownName(name)) + std::string(tail));
    checkTable(db, shownPath, name, schema.text(2), tail);
    ++tables;
  }
  if (tables == 0) refuse(messages::storeNoTables(shownPath) + std::string(tail));
  // A store the program made holds every table; only a kept copy may hold fewer.
  if (purpose == StoreCheckPurpose::Init && tables < kStoreTableNames.size())
    for (std::string_view name : kStoreTableNames)
      if (!db.tableExists(name)) refuse(messages::storeMissingTable(shownPath, name) + std::string(tail));
}

// A path that is no regular file or is larger than kMaxStoreFileBytes is refused before
// SQLite opens it.
void checkStoreFileBounds(const std::string& path) {
  std::error_code error;
  auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) throw StoreError(StoreError::Kind::CannotOpen, messages::storeCannotOpen(path));
  if (!std::filesystem::is_regular_file(status)) refuse(messages::storeRestoreNotAFile(path));
  auto size = std::filesystem::file_size(path, error);
  if (error || size > kMaxStoreFileBytes) refuse(messages::storeRestoreTooLarge(path, kMaxStoreFileBytes));
}

}  // namespace

void checkIntegrity(SqliteConnection& db, std::string_view shownPath) {
  SqliteStatement check(db, "PRAGMA integrity_check(1)");
  if (!check.step() || check.text(0) != "ok")
    throw StoreError(StoreError::Kind::Damaged, messages::storeCopyDamaged(shownPath));
}

void checkStoreDatabase(SqliteConnection& db, std::string_view shownPath, StoreCheckPurpose purpose) {
  try {
    checkIntegrity(db, shownPath);
    checkSchema(db, shownPath, purpose);
  } catch (const StoreError& e) {
    if (purpose != StoreCheckPurpose::Restore) throw;
    switch (e.kind()) {
      case StoreError::Kind::NotADatabase: refuse(messages::storeRestoreNotADatabase(shownPath));
      case StoreError::Kind::Damaged: refuse(messages::storeRestoreDamaged(shownPath));
      case StoreError::Kind::Failed: refuse(messages::storeRestoreNotADatabase(shownPath));
      default: throw;
    }
  }
}

std::unique_ptr<SqliteConnection> openOfferedStore(const std::string& path) {
  checkStoreFileBounds(path);
  try {
    return std::make_unique<SqliteConnection>(path, SqliteConnection::Mode::ReadOnly);
  } catch (const StoreError& e) {
    if (e.kind() != StoreError::Kind::NotADatabase && e.kind() != StoreError::Kind::Damaged &&
        e.kind() != StoreError::Kind::Failed)
      throw;
  }
  refuse(messages::storeRestoreNotADatabase(path));
}

void checkStoreFile(const std::string& path) {
  auto db = openOfferedStore(path);
  StoreTransaction read(*db, TransactionKind::Read);
  checkStoreDatabase(*db, path);
  read.commit();
}

}  // namespace tavi

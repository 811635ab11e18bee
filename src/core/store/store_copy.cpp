/*
 * Copies a store from one engine to another, row by row, and then proves the copy by reading both
 * back. copyStore opens the source as it is and the target freshly set up, reads the source in one
 * read transaction and writes every row in one write transaction, then compareStores pairs the
 * rows of both stores in Seq order. backupServerStore uses this to copy a server store into a file
 * that is put in place only once the copy succeeded.
 */
#include "core/store/store_copy.h"

#include <cmath>

#include "core/store/file_replacement.h"
#include "core/store/server_connection.h"
#include "core/store/server_store.h"
#include "core/store/sqlite_connection.h"
#include "core/store/store_creation.h"
#include "core/store/store_error.h"
#include "core/store/store_tables.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

// Seq and the 32 columns, in table order.
std::string allColumns() {
  // Seq comes first, so column 0 of every select and insert here is the order key and the store
  // columns follow from 1.
  std::string list(kStoreOrderColumn);
  for (std::string_view column : kStoreColumnNames) list += ", " + std::string(column);
  return list;
}

// One more than kStoreColumnCount, for Seq.
constexpr int kCopiedColumns = static_cast<int>(kStoreColumnCount) + 1;

std::string selectAll(std::string_view table) {
  // Ordering by Seq makes source and target give their rows in the same order, which compareStores
  // relies on to pair them.
  return "SELECT " + allColumns() + " FROM " + quotedTableName(table) + " ORDER BY " + std::string(kStoreOrderColumn);
}

void bindAs(StoreStatement& to, int index, const StoreStatement& from, int column) {
  // Each value is bound in the kind the source reports, so the target receives an integer as an
  // integer and a NULL as a NULL.
  switch (from.type(column)) {
    case StoreStatement::Type::Null: to.bindNull(index); break;
    case StoreStatement::Type::Integer: to.bind(index, from.integer(column)); break;
    case StoreStatement::Type::Real: to.bind(index, from.real(column)); break;
    case StoreStatement::Type::Text:
    case StoreStatement::Type::Blob: to.bind(index, from.text(column)); break;
  }
}

bool isNumber(StoreStatement::Type type) {
  return type == StoreStatement::Type::Integer || type == StoreStatement::Type::Real;
}

// The same value in both stores: numbers by value (the engines keep them in their own
// kinds), texts byte for byte, NULL as NULL.
bool sameValue(const StoreStatement& a, const StoreStatement& b, int column) {
  const auto typeA = a.type(column);
  const auto typeB = b.type(column);
  // Two integers are compared exactly; going through double would lose values above 2^53, such as
  // 2^53 + 1.
  if (typeA == StoreStatement::Type::Integer && typeB == StoreStatement::Type::Integer)
    return a.integer(column) == b.integer(column);
  if (isNumber(typeA) && isNumber(typeB)) {
    const double x = a.real(column);
    const double y = b.real(column);
    // An integer against a real is compared as doubles; NaN is taken to equal NaN, which == alone
    // would not do.
    return x == y || (std::isnan(x) && std::isnan(y));
  }
  // A NULL never matches a non-NULL value, not even an empty text; any other pair is compared
  // through its text.
  if ((typeA == StoreStatement::Type::Null) != (typeB == StoreStatement::Type::Null)) return false;
  return a.text(column) == b.text(column);
}

// Stops at the first row found; tables the store lacks are skipped.
bool holdsRecords(StoreConnection& db) {
  for (std::string_view table : kStoreTableNames) {
    if (!db.tableExists(table)) continue;
    auto any = db.prepare("SELECT 1 FROM " + quotedTableName(table) + " LIMIT 1");
    if (any->step()) return true;
  }
  return false;
}

std::uint64_t countRows(StoreConnection& db) {
  std::uint64_t rows = 0;
  for (std::string_view table : kStoreTableNames) {
    if (!db.tableExists(table)) continue;
    auto count = db.prepare("SELECT count(*) FROM " + quotedTableName(table));
    // Sums the counts of every existing table, giving the total that progress reports against.
    if (count->step()) rows += static_cast<std::uint64_t>(count->integer(0));
  }
  return rows;
}

void compareStores(StoreConnection& from, StoreConnection& to) {
  StoreTransaction readFrom(from, TransactionKind::Read);
  StoreTransaction readTo(to, TransactionKind::Read);
  for (std::string_view table : kStoreTableNames) {
    if (!from.tableExists(table)) continue;
    auto a = from.prepare(selectAll(table));
    auto b = to.prepare(selectAll(table));
    for (;;) {
      const bool rowA = a->step();
      const bool rowB = b->step();
      bool same = rowA == rowB;
      for (int column = 0; same && rowA && column < kCopiedColumns; ++column) same = sameValue(*a, *b, column);
      // A row present on one side only, or any differing column, throws Failed naming the target
      // and the table.
      if (!same) throw StoreError(StoreError::Kind::Failed, messages::storeCopyDiffers(to.path(), table));
      if (!rowA) break;
    }
  }
  readTo.commit();
  readFrom.commit();
}

}  // namespace

std::unique_ptr<StoreConnection> connectToStore(const StoreLocation& location) {
  if (location.engine == StoreEngine::Server) return std::make_unique<ServerConnection>(location.address);
  // OpenExisting: a missing file is an error here, never created.
  return std::make_unique<SqliteConnection>(location.address, SqliteConnection::Mode::OpenExisting);
}

std::unique_ptr<StoreConnection> connectToNewStore(const StoreLocation& location) {
  // A file is made by initStore and then opened; a server is connected first and set up on that
  // connection.
  if (location.engine == StoreEngine::File) {
    initStore(location.address);
    return connectToStore(location);
  }
  auto server = connectToStore(location);
  initServerStore(*server);
  return server;
}

StoreCopyResult copyStore(const StoreLocation& from, const StoreLocation& to, const BackupProgress& progress) {
  auto source = connectToStore(from);
  auto target = connectToNewStore(to);
  StoreCopyResult result;
  {
    StoreTransaction read(*source, TransactionKind::Read);
    // Any failure before commit rolls the target's inserts back, so no partial copy stays.
    StoreTransaction write(*target);
    // The emptiness check runs inside the write transaction, before any row is written.
    if (holdsRecords(*target))
      throw StoreError(StoreError::Kind::NotAStore, messages::storeCopyTargetNotEmpty(to.address));
    const std::uint64_t total = countRows(*source);
    std::string placeholders;
    // Builds "?1, ?2, …" up to kCopiedColumns.
    for (int i = 1; i <= kCopiedColumns; ++i) placeholders += (i == 1 ? "?" : ", ?") + std::to_string(i);
    for (std::string_view table : kStoreTableNames) {
      if (!source->tableExists(table)) continue;
      ++result.tables;
      const std::string insertSql =
          "INSERT INTO " + quotedTableName(table) + " (" + allColumns() + ") VALUES (" + placeholders + ")";
      auto rows = source->prepare(selectAll(table));
      while (rows->step()) {
        auto insert = target->prepare(insertSql);
        for (int column = 0; column < kCopiedColumns; ++column) bindAs(*insert, column + 1, *rows, column);
        insert->step();
        ++result.rows;
        // With total 2500, progress is told at 1000 (1500 left), 2000 (500) and 2500 (0);
        // remaining is held at 0 should more rows come than were counted.
        if (progress && (result.rows % 1000 == 0 || result.rows == total))
          progress(static_cast<int>(total - std::min(total, result.rows)), static_cast<int>(total));
      }
    }
    write.commit();
    read.commit();
  }
  // Runs after both transactions have ended, in read transactions of its own.
  compareStores(*source, *target);
  return result;
}

void backupServerStore(const std::string& url, const std::string& target, const BackupProgress& progress) {
  expectFileOrFree(target);
  TemporaryFile temporary(target);
  try {
    copyStore({StoreEngine::Server, url}, {StoreEngine::File, temporary.path()}, progress);
  } catch (const StoreError& e) {
    // A full disk is reported with the name the user gave, not the temporary file's path.
    if (e.kind() == StoreError::Kind::DiskFull) throw StoreError(e.kind(), messages::storeCopyDiskFull(target));
    throw;
  }
  putInPlace(temporary);
}

}  // namespace tavi

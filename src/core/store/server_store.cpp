/*
 * Makes a server schema the store, or checks that it already is one, inside one transaction.
 * tablesOf lists every table-like object of the current schema with its columns and printed types.
 * keyedBySeq finds the tables whose single-column primary key is the order column. checkStore
 * compares both against the program's own table list and throws NotAStore on the first difference.
 * Only an empty schema gets tables created.
 */
#include "core/store/server_store.h"

#include <cctype>
#include <map>
#include <set>

#include "core/store/store_connection.h"
#include "core/store/store_error.h"
#include "core/store/store_tables.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

[[noreturn]] void refuse(const std::string& message) {
  throw StoreError(StoreError::Kind::NotAStore, message + std::string(messages::kInitRefused));
}

// The server folds unquoted column names to lower case.
std::string folded(std::string_view name) {
  // Names are compared in this form, so a column created unquoted from a mixed-case name still
  // matches.
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

using Columns = std::map<std::string, std::string>;  // folded name → data type

// The tables of the current schema with their columns and types.
std::map<std::string, Columns, std::less<>> tablesOf(StoreConnection& server) {
  // Views, materialized views, foreign and partitioned tables are listed too, so each counts as a
  // foreign object. The left join keeps a table that has no columns, and attnum > 0 leaves out
  // system columns.
  auto select = server.prepare(
      "SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_catalog.pg_class c "
      "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
      "LEFT JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
      "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p', 'v', 'm', 'f')");
  std::map<std::string, Columns, std::less<>> tables;
  while (select->step()) {
    Columns& columns = tables[std::string(select->text(0))];
    if (select->type(1) != StoreStatement::Type::Null)
      columns[std::string(select->text(1))] = std::string(select->text(2));
  }
  return tables;
}

// The tables whose primary key is the one column seq.
std::set<std::string, std::less<>> keyedBySeq(StoreConnection& server) {
  auto select = server.prepare(
      "SELECT c.relname FROM pg_catalog.pg_index i JOIN pg_catalog.pg_class c ON c.oid = i.indrelid "
      "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
      "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum = i.indkey[0] "
      "WHERE n.nspname = current_schema() AND i.indisprimary AND i.indnatts = 1 AND a.attname = ?1");
  select->bind(1, std::string_view(folded(kStoreOrderColumn)));
  std::set<std::string, std::less<>> keyed;
  while (select->step()) keyed.emplace(select->text(0));
  return keyed;
}

void checkStore(StoreConnection& server, const std::map<std::string, Columns, std::less<>>& tables) {
  const std::string& address = server.path();
  // Foreign objects are reported before missing tables, and both before any column check.
  for (const auto& [name, columns] : tables)
    if (!isStoreTableName(name)) refuse(messages::storeForeignObject(address, name));
  for (std::string_view name : kStoreTableNames)
    if (!tables.contains(name)) refuse(messages::storeMissingTable(address, name));
  const std::set<std::string, std::less<>> keyed = keyedBySeq(server);
  for (const auto& table : tables) {
    const std::string& name = table.first;
    const Columns& columns = table.second;
    auto expect = [&](std::string_view column, std::string_view type) {
      auto found = columns.find(folded(column));
      if (found == columns.end()) refuse(messages::storeMissingColumn(address, name, column));
      if (found->second != type) refuse(messages::storeTableDefinition(address, name));
    };
    expect(kStoreOrderColumn, storeColumnType(kStoreColumnCount, StoreEngine::Server));
    for (std::size_t i = 0; i < kStoreColumnCount; ++i)
      expect(kStoreColumnNames[i], storeColumnType(i, StoreEngine::Server));
    // The count catches extra columns: a table with every expected column plus one more passes
    // each expect but is refused here.
    if (columns.size() != kStoreColumnCount + 1 || !keyed.contains(name))
      refuse(messages::storeTableDefinition(address, name));
  }
}

}  // namespace

StoreInitOutcome initServerStore(StoreConnection& server) {
  StoreTransaction transaction(server);
  const auto tables = tablesOf(server);
  const bool empty = tables.empty();
  // Empty means no table-like object at all; a schema holding only some of the store's tables is
  // not empty and is refused for the missing ones.
  if (empty) {
    for (std::string_view name : kStoreTableNames) server.execute(createTableSql(name, StoreEngine::Server));
  } else {
    checkStore(server, tables);
  }
  // A refusal throws before this commit is reached.
  transaction.commit();
  return empty ? StoreInitOutcome::TablesAdded : StoreInitOutcome::Kept;
}

}  // namespace tavi

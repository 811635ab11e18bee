#include "core/store/store_tables.h"

#include <algorithm>

#include "core/store/store_error.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

// SQL types of the columns, in the order of kStoreColumnNames.
constexpr std::array<std::string_view, kStoreColumnCount> kColumnTypes = {
    "TEXT",    "TEXT",    "REAL", "REAL",    "REAL",    "REAL", "REAL", "TEXT", "REAL",    "TEXT",   "INTEGER",
    "INTEGER", "INTEGER", "TEXT", "INTEGER", "INTEGER", "REAL", "TEXT", "TEXT", "TEXT",    "TEXT",   "TEXT",
    "TEXT",    "TEXT",    "TEXT", "TEXT",    "TEXT",    "TEXT", "TEXT", "TEXT", "INTEGER", "INTEGER"};

}  // namespace

const std::array<std::string_view, kStoreTableCount> kStoreTableNames = {
    "A",  "I",  "U",  "E",  "O",  "KA", "KI", "KU", "KE", "KO", "SA", "SI", "SU", "SE", "SO",
    "TA", "TI", "TU", "TE", "TO", "NA", "NI", "NU", "NE", "NO", "HA", "HI", "HU", "HE", "HO",
    "MA", "MI", "MU", "ME", "MO", "YA", "YU", "YO", "RA", "RI", "RU", "RE", "RO", "WA", "WO"};

const std::array<std::string_view, kStoreColumnCount> kStoreColumnNames = {
    "A70AD", "A75D", "A2P",   "A3P",   "A4P",   "A5P",  "A20P",  "A98",   "A97",  "AS74D", "AA10",
    "AA9",   "AS1D", "A71FD", "A71A2", "A71A3", "A2XP", "A71AD", "A78AD", "A3FD", "A73AD", "A73BD",
    "A1HD",  "A1AD", "A1BD",  "A1DD",  "A90AD", "A2ED", "A2FD",  "A2GD",  "AA8",  "Num"};

bool isStoreTableName(std::string_view name) {
  return std::find(kStoreTableNames.begin(), kStoreTableNames.end(), name) != kStoreTableNames.end();
}

std::string quotedTableName(std::string_view name) {
  if (!isStoreTableName(name)) throw StoreError(StoreError::Kind::TableRefused, messages::storeTableRefused(name));
  // The listed names are plain upper-case letters, so quoting needs no escapes.
  std::string quoted(1, '"');
  quoted.append(name).push_back('"');
  return quoted;
}

std::string createTableSql(std::string_view name) {
  std::string sql =
      "CREATE TABLE " + quotedTableName(name) + " (" + std::string(kStoreOrderColumn) + " INTEGER PRIMARY KEY";
  for (std::size_t i = 0; i < kStoreColumnCount; ++i)
    sql += ", " + std::string(kStoreColumnNames[i]) + " " + std::string(kColumnTypes[i]);
  sql += ")";
  return sql;
}

}  // namespace tavi

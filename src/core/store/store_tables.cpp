/*
 * Keeps the fixed layout of the store and builds SQL only from it. A table name is checked against
 * the list before it is quoted into text, and column types come from kColumnTypes, spelled for
 * SQLite or PostgreSQL by typeName. createTableSql joins these into one CREATE TABLE statement
 * with Seq first.
 */
#include "core/store/store_tables.h"

#include <algorithm>

#include "core/store/store_error.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

enum class Type { Integer, Real, Text };
// One-letter aliases keep the kColumnTypes table aligned with the names it describes.
constexpr Type T = Type::Text;
constexpr Type R = Type::Real;
constexpr Type I = Type::Integer;

// "INTEGER" is spelled exactly so that Seq, declared INTEGER PRIMARY KEY, is SQLite's row id
// alias.
std::string_view typeName(Type type, StoreEngine engine) {
  const bool file = engine == StoreEngine::File;
  switch (type) {
    case Type::Integer: return file ? "INTEGER" : "bigint";
    case Type::Real: return file ? "REAL" : "double precision";
    case Type::Text: break;
  }
  // Text, and any value outside the three, takes the text type.
  return file ? "TEXT" : "text";
}

// Types of the columns, in the order of kStoreColumnNames.
constexpr std::array<Type, kStoreColumnCount> kColumnTypes = {T, T, R, R, R, R, R, T, R, T, I, I, I, T, I, I,
                                                              R, T, T, T, T, T, T, T, T, T, T, T, T, T, I, I};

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
  // For "KA" this gives the name inside double quotes; quoting keeps the upper case on a server,
  // where unquoted names fold to lower case.
  quoted.append(name).push_back('"');
  return quoted;
}

std::string_view storeColumnType(std::size_t column, StoreEngine engine) {
  // Any index past the last column, kStoreColumnCount in particular, takes the integer type of
  // Seq.
  return typeName(column < kStoreColumnCount ? kColumnTypes[column] : Type::Integer, engine);
}

std::string createTableSql(std::string_view name, StoreEngine engine) {
  // For "A" on a file this begins CREATE TABLE "A" (Seq INTEGER PRIMARY KEY, A70AD TEXT, A75D
  // TEXT, A2P REAL and ends Num INTEGER); column names go in unquoted, as listed.
  std::string sql = "CREATE TABLE " + quotedTableName(name) + " (" + std::string(kStoreOrderColumn) + " " +
                    std::string(storeColumnType(kStoreColumnCount, engine)) + " PRIMARY KEY";
  for (std::size_t i = 0; i < kStoreColumnCount; ++i)
    sql += ", " + std::string(kStoreColumnNames[i]) + " " + std::string(storeColumnType(i, engine));
  sql += ")";
  return sql;
}

}  // namespace tavi

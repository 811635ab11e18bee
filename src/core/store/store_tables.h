#pragma once
// The fixed layout of the store: one table per romaji initial, each with the same
// 32 columns. Only these names ever reach SQL text.
#include <array>
#include <string>
#include <string_view>

namespace tavi {

// Where the store is kept: a database file (SQLite) or a database on a server (PostgreSQL).
enum class StoreEngine { File, Server };

inline constexpr std::size_t kStoreTableCount = 45;
inline constexpr std::size_t kStoreColumnCount = 32;
// The first 13 of them (姓 to 性別): the person as entered.
inline constexpr std::size_t kPersonColumns = 13;

// The 44 initials of the initial-kana window and "WO" of the data-creation window.
extern const std::array<std::string_view, kStoreTableCount> kStoreTableNames;

// The columns in table order, which is also the order of the list columns.
extern const std::array<std::string_view, kStoreColumnCount> kStoreColumnNames;

// The column that keeps the stored order: an INTEGER PRIMARY KEY, so that VACUUM
// keeps its values, and new rows take the largest value plus one.
inline constexpr std::string_view kStoreOrderColumn = "Seq";

// Exact, case-sensitive match against the fixed list.
bool isStoreTableName(std::string_view name);

// The table name quoted for SQL; throws StoreError (TableRefused) for a name not in the list.
std::string quotedTableName(std::string_view name);

// The engine's type of a column: of kStoreColumnNames[column], or of Seq for
// kStoreColumnCount. A server names them as its catalogue does ("double precision").
std::string_view storeColumnType(std::size_t column, StoreEngine engine);

// "CREATE TABLE" of one table of the list, with the engine's column types.
std::string createTableSql(std::string_view name, StoreEngine engine = StoreEngine::File);

}  // namespace tavi

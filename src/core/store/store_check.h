#pragma once
// Whether a database file is a store of this program, before the program takes it
// as its store: nothing in the file is ever run as SQL, its tables are only
// compared with the program's own.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tavi {

class SqliteConnection;

// No store of 100,000 persons per initial comes near this.
inline constexpr std::uint64_t kMaxStoreFileBytes = std::uint64_t{1} << 30;

// Throws StoreError Damaged, naming shownPath, unless SQLite's integrity check of the
// database finds nothing wrong.
void checkIntegrity(SqliteConnection& db, std::string_view shownPath);

// What a database is checked for: to be restored as the store (a kept copy may hold
// only some of the tables), or to be taken as the store by `store init` (every table).
enum class StoreCheckPurpose { Restore, Init };

// Throws StoreError NotAStore, naming shownPath and the first thing wrong, unless the
// database passes the integrity check and holds at least one table (for Init, every
// table) and nothing but tables of the 45 initials, each defined exactly as the program
// creates it (so holding the 32 columns and Seq as its key). For Restore, a database
// SQLite finds damaged is NotAStore too.
void checkStoreDatabase(SqliteConnection& db, std::string_view shownPath,
                        StoreCheckPurpose purpose = StoreCheckPurpose::Restore);

// The file opened read-only after checkStoreFileBounds; a file SQLite takes for no
// database, or for a damaged one, is refused (StoreError NotAStore).
std::unique_ptr<SqliteConnection> openOfferedStore(const std::string& path);

// checkStoreDatabase on the file opened by openOfferedStore, in one read transaction.
// The file is never written.
void checkStoreFile(const std::string& path);

}  // namespace tavi

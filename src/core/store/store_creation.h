#pragma once
// Creating the empty store at installation; the program itself never creates tables.
#include <string>

namespace tavi {

// Creates a database file holding the 45 empty tables. The file is built under a
// temporary name and linked into place only when complete, so an interrupted run
// leaves no half store, and an existing file is never replaced. Throws StoreError:
// AlreadyExists when a file is there, NotAFile for a folder or the like, and
// CannotOpen or DiskFull, naming the path, when the file cannot be built.
void createEmptyStore(const std::string& path);

// What initStore did.
enum class StoreInitOutcome {
  Created,      // the store was made, as createEmptyStore makes it
  TablesAdded,  // an empty database file (0 bytes, or no tables at all) was given the tables
  Kept,         // a store of this program was there and is kept as it is
};

// Makes the file at path the store: creates it when missing, gives an empty database
// the tables, and checks a file that holds anything else (checkStoreDatabase for Init:
// StoreError NotAStore naming what is wrong; nothing is written to it).
StoreInitOutcome initStore(const std::string& path);

}  // namespace tavi

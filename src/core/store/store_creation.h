#pragma once
// Creating the empty store at installation; the program itself never creates tables.
#include <string>

namespace tavi {

// Creates a database file holding the 45 empty tables. The file is built under a
// temporary name and linked into place only when complete, so an interrupted run
// leaves no half store, and an existing file is never replaced: throws StoreError
// (AlreadyExists) when the path is taken, or the failure of the database engine.
void createEmptyStore(const std::string& path);

}  // namespace tavi

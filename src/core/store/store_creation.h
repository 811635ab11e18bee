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

}  // namespace tavi

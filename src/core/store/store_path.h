#pragma once
// Where the store's database file lies, from "DataFile" of "Tavi.ini".
#include <string>

namespace tavi {

struct ProgramSettings;

// With manualPaths 1 the "DataFile" value as a full path; otherwise the program
// folder followed directly by the value (which begins with "\"). "\" and "/" both
// separate folders. Throws StoreError (FileNotSet) when the value is empty or cannot be read.
std::string storeDatabasePath(const ProgramSettings& settings);

}  // namespace tavi

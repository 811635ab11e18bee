#pragma once
// Where the store lies, from "DataFile" of "Tavi.ini".
#include <string>

#include "core/store/store_location.h"

namespace tavi {

struct ProgramSettings;

// With manualPaths 1 the "DataFile" value as a full path; otherwise the program
// folder followed directly by the value (which begins with "\"). "\" and "/" both
// separate folders. Throws StoreError (FileNotSet) when the value is empty or cannot be read.
std::string storeDatabasePath(const ProgramSettings& settings);

// The store "DataFile" names: a server for a PostgreSQL URL (as storeLocationOf reads it),
// otherwise the file storeDatabasePath gives.
StoreLocation storeLocation(const ProgramSettings& settings);

}  // namespace tavi

#pragma once
// Where the store's database file lies, from "DataFile" of "Tavi.ini".
#include <cstdint>
#include <string>
#include <string_view>

namespace tavi {

// With manualPaths 1 the "DataFile" value as a full path; otherwise the program
// folder followed directly by the value (which begins with "\"). "\" and "/" both
// separate folders. Throws StoreError (FileNotSet) when the value is empty.
std::string storeDatabasePath(std::string_view programFolder, int16_t manualPaths);

}  // namespace tavi

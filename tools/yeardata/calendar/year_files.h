#pragma once
// Writing the year data files "D1800.BA" to "D2099.BA" into a folder.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tavi::yeardata {

class YearRangeError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Throws YearRangeError, naming the year, for a year outside 1800 to 2099.
void checkDataYear(int year);

// Writes the bytes to a temporary file beside the target and renames it over the
// target, so that the target is either the old file or the whole new one.
void writeFileAtomically(const std::filesystem::path& path, const std::string& bytes);

// Computes and writes the files of the years firstYear to lastYear into the folder
// (made when missing), with `threads` threads. Throws YearRangeError before any work
// for a year outside 1800 to 2099 or a first year after the last.
void generateYearFiles(const std::filesystem::path& folder, int firstYear, int lastYear, int threads);

}  // namespace tavi::yeardata

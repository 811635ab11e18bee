#pragma once
// A program folder for tests: year data, settings and the store where the program looks for them.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/chart/year_data_folder.h"
#include "temp_folder.h"

namespace tavi::test {

// A fresh temporary program folder with an empty "Data/" for year data files
// (writeYearFile); "Tavi.ini" and the store only when a test writes them.
class ProgramFolder : public TempFolder {
 public:
  ProgramFolder();

  std::filesystem::path data() const { return path() / "Data"; }
  // Its "Data/" as the year data lookups take it (the folder without "Manual").
  YearDataFolder yearData() const;

  // "Tavi.ini" holding exactly these bytes.
  void writeSettings(const std::string& cp932Text) const;
  // "Tavi.ini" with the given "Manual" and "DataFile" values.
  void writeSettings(std::string_view manual, std::string_view dataFile) const;

  // Settings naming "\Tavi.db" beside them, and that store, empty; returns storePath().
  std::string addEmptyStore() const;
  std::string storePath() const { return file("Tavi.db"); }
};

}  // namespace tavi::test

#pragma once
// Where the year data files lie, resolved once per command from the settings.
#include <string>
#include <variant>

#include "core/chart/year_data_error.h"

namespace tavi {

struct DataFolders;
struct ProgramSettings;

// The folder, or why the settings give none: the failure is thrown by the first lookup
// that needs the folder, after the year's file name is formed, so that a year outside
// the data is told first.
class YearDataFolder {
 public:
  explicit YearDataFolder(std::string path) : where_(std::move(path)) {}
  explicit YearDataFolder(YearDataError failure) : where_(std::move(failure)) {}

  // The folder the year files' names are appended to; throws the failure when there is none.
  const std::string& path() const;

 private:
  std::variant<std::string, YearDataError> where_;
};

// With "Manual" 1 the "NenFile" setting (FolderNotSet when empty, FolderUnreadable when
// it cannot be read or the settings file is damaged); otherwise the "Data" folder of
// the folder that holds the year data.
YearDataFolder yearDataFolderOf(const DataFolders& folders, const ProgramSettings& settings);

// The year data folder as the program folder's settings give it now.
YearDataFolder currentYearDataFolder(const DataFolders& folders);

}  // namespace tavi

/*
 * Works out where the year data files lie from the program settings. A settings failure is kept
 * inside the YearDataFolder, and path() rethrows it only when a lookup actually needs the folder.
 */
#include "core/chart/year_data_folder.h"

#include "core/platform/data_folders.h"
#include "core/settings/program_settings.h"
#include "resources/texts/messages.h"

namespace tavi {

const std::string& YearDataFolder::path() const {
  // Each call rethrows a copy of the stored failure, so every lookup through an unresolved folder
  // fails the same way.
  if (const auto* failure = std::get_if<YearDataError>(&where_)) throw *failure;
  return std::get<std::string>(where_);
}

YearDataFolder yearDataFolderOf(const DataFolders& folders, const ProgramSettings& settings) {
  // With any "Manual" value other than 1, the folder setting is not consulted at all.
  if (settings.manualPaths != 1) return YearDataFolder(folders.yearData + "\\Data\\");
  const IniValue& folder = settings.yearDataFolder;
  switch (folder.state) {
    case IniValue::State::Unreadable:
      return YearDataFolder(YearDataError(YearDataError::Kind::FolderUnreadable, messages::yearDataFolderUnreadable()));
    case IniValue::State::Damaged:
      return YearDataFolder(YearDataError(YearDataError::Kind::FolderUnreadable, messages::settingsFileDamaged()));
    case IniValue::State::Missing:
    // Missing falls through like Read, so only the emptiness of the text decides below.
    case IniValue::State::Read: break;
  }
  if (folder.text.empty())
    return YearDataFolder(YearDataError(YearDataError::Kind::FolderNotSet, messages::yearDataFolderNotSet()));
  return YearDataFolder(folder.text);
}

YearDataFolder currentYearDataFolder(const DataFolders& folders) {
  return yearDataFolderOf(folders, readProgramSettings(folders.program));
}

}  // namespace tavi

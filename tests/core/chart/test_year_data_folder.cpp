/*
 * Checks yearDataFolderOf, which picks the year data folder from the data folders and the
 * settings. With manualPaths 1 it takes the setting's text. Any other value takes the installed
 * yearData folder with Data appended after backslashes. A setting in a state that gives no folder
 * still yields a folder object; its path() then throws a YearDataError whose kind and message
 * depend on that state.
 */
#include "core/chart/year_data_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/platform/data_folders.h"
#include "core/settings/program_settings.h"
#include "resources/texts/messages.h"

namespace tavi {
namespace {

// A fixed installed layout, so expected paths are plain strings.
const DataFolders kInstalled{
    .program = "/home/u/.local/share/tavi", .yearData = "/usr/share/tavi", .settingsTemplate = "/usr/share/tavi"};

// Settings with "Manual" 1 and the given "NenFile".
ProgramSettings manualWith(IniValue::State state, std::string folder) {
  // manualPaths 1 makes the year data folder setting decide.
  ProgramSettings settings;
  settings.manualPaths = 1;
  settings.yearDataFolder.state = state;
  settings.yearDataFolder.text = std::move(folder);
  return settings;
}

TEST(YearDataFolderOf, ManualOneTakesTheSettingElseTheInstalledData) {
  ProgramSettings settings = manualWith(IniValue::State::Read, "/y/");
  EXPECT_EQ(yearDataFolderOf(kInstalled, settings).path(), "/y/");
  // 0, 2 and -1 all count as not manual.
  for (int16_t manual : {0, 2, -1}) {
    settings.manualPaths = manual;
    EXPECT_EQ(yearDataFolderOf(kInstalled, settings).path(), "/usr/share/tavi\\Data\\") << manual;
  }
}

TEST(YearDataFolderOf, ASettingThatGivesNoFolderFailsWhenTheFolderIsAskedFor) {
  struct Case {
    IniValue::State state;
    YearDataError::Kind kind;
    std::string message;
  } cases[] = {
      {IniValue::State::Missing, YearDataError::Kind::FolderNotSet, messages::yearDataFolderNotSet()},
      {IniValue::State::Read, YearDataError::Kind::FolderNotSet, messages::yearDataFolderNotSet()},
      {IniValue::State::Unreadable, YearDataError::Kind::FolderUnreadable, messages::yearDataFolderUnreadable()},
      {IniValue::State::Damaged, YearDataError::Kind::FolderUnreadable, messages::settingsFileDamaged()},
  };
  for (const Case& c : cases) {
    // Making the folder does not throw; the failure comes only when path() is asked for.
    const YearDataFolder folder = yearDataFolderOf(kInstalled, manualWith(c.state, ""));
    try {
      folder.path();
      ADD_FAILURE() << "no failure: " << c.message;
    } catch (const YearDataError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.message;
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace tavi

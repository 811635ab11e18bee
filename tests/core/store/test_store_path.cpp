#include "core/store/store_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/program_settings.h"
#include "core/store/store_error.h"
#include "program_folder.h"

namespace tavi {
namespace {

using test::ProgramFolder;

TEST(StoreDatabasePath, ManualOneUsesTheValueAsAFullPath) {
  ProgramFolder folder;
  folder.writeSettings("1", "\\srv\\data\\Tavi.db");
  EXPECT_EQ(storeDatabasePath(readProgramSettings(folder.str())), "/srv/data/Tavi.db");
}

TEST(StoreDatabasePath, OtherwiseTheValueIsAppendedToTheProgramFolder) {
  ProgramFolder folder;
  folder.writeSettings("0", "\\sub\\Tavi.db");
  EXPECT_EQ(storeDatabasePath(readProgramSettings(folder.str())), folder.file("sub/Tavi.db"));
  folder.writeSettings("2", "\\sub\\Tavi.db");
  EXPECT_EQ(storeDatabasePath(readProgramSettings(folder.str())), folder.file("sub/Tavi.db"));
}

TEST(StoreDatabasePath, EmptyOrMissingValueIsAClearError) {
  ProgramFolder folder;
  for (bool withFile : {false, true}) {
    if (withFile) folder.writeSettings("0", "");
    try {
      storeDatabasePath(readProgramSettings(folder.str()));
      ADD_FAILURE() << "no error";
    } catch (const StoreError& e) {
      EXPECT_EQ(e.kind(), StoreError::Kind::FileNotSet);
      EXPECT_NE(std::string(e.what()).find("DataFile"), std::string::npos);
    }
  }
}

TEST(StoreDatabasePath, ASettingsFileThatIsNoRegularFileIsDamaged) {
  ProgramFolder folder;
  std::filesystem::create_symlink("/dev/zero", folder.path() / "Tavi.ini");
  try {
    storeDatabasePath(readProgramSettings(folder.str()));
    ADD_FAILURE() << "no error";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind(), StoreError::Kind::FileNotSet);
    EXPECT_NE(std::string(e.what()).find("「Tavi.ini」が壊れています"), std::string::npos);
  }
}

TEST(StoreDatabasePath, AValueThatCannotBeReadSaysSo) {
  ProgramFolder folder;
  folder.writeSettings("[General]\r\nManual=0\r\nDataFile=\x82\r\n");
  try {
    storeDatabasePath(readProgramSettings(folder.str()));
    ADD_FAILURE() << "no error";
  } catch (const StoreError& e) {
    EXPECT_NE(std::string(e.what()).find("読めません"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tavi

#include "core/store/store_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/store/store_error.h"
#include "store_fixture.h"

namespace tavi {
namespace {

using testing::TempFolder;
using testing::writeSettings;

TEST(StoreDatabasePath, ManualOneUsesTheValueAsAFullPath) {
  TempFolder folder;
  writeSettings(folder.path(), "1", "\\srv\\data\\Tavi.db");
  EXPECT_EQ(storeDatabasePath(folder.path(), 1), "/srv/data/Tavi.db");
}

TEST(StoreDatabasePath, OtherwiseTheValueIsAppendedToTheProgramFolder) {
  TempFolder folder;
  writeSettings(folder.path(), "0", "\\sub\\Tavi.db");
  EXPECT_EQ(storeDatabasePath(folder.path(), 0), folder.path() + "/sub/Tavi.db");
  EXPECT_EQ(storeDatabasePath(folder.path(), 2), folder.path() + "/sub/Tavi.db");
}

TEST(StoreDatabasePath, EmptyOrMissingValueIsAClearError) {
  TempFolder folder;
  for (bool withFile : {false, true}) {
    if (withFile) writeSettings(folder.path(), "0", "");
    try {
      storeDatabasePath(folder.path(), 0);
      ADD_FAILURE() << "no error";
    } catch (const StoreError& e) {
      EXPECT_EQ(e.kind(), StoreError::Kind::FileNotSet);
      EXPECT_NE(std::string(e.what()).find("DataFile"), std::string::npos);
    }
  }
}

TEST(StoreDatabasePath, AValueThatCannotBeReadSaysSo) {
  TempFolder folder;
  std::ofstream(folder.file("Tavi.ini"), std::ios::binary) << "[General]\r\nManual=0\r\nDataFile=\x82\r\n";
  try {
    storeDatabasePath(folder.path(), 0);
    ADD_FAILURE() << "no error";
  } catch (const StoreError& e) {
    EXPECT_NE(std::string(e.what()).find("読めません"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tavi

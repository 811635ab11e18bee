#include "core/store/user_program_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/chart/year_data_reader.h"
#include "core/settings/program_settings.h"
#include "core/store/dbase.h"
#include "core/store/store_path.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "year_data_fixture.h"

namespace tavi {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr const char* kTemplate = "[General]\r\nManual=0\r\nDataFile=\\Tavi.db\r\nNenFile=\r\n";

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// An installed share folder with the settings template and one year of data, and a
// per-user folder under a home longer than the 49 bytes a settings value keeps.
class UserProgramFolderTest : public ::testing::Test {
 protected:
  TempFolder root;
  fs::path share = root.path() / "usr/share/tavi";
  fs::path user = root.path() / "home/a-user-name-that-makes-the-path-long/.local/share/tavi";
  DataFolders folders{.program = user.string(), .yearData = share.string(), .settingsTemplate = share.string()};

  void SetUp() override {
    fs::create_directories(share / "Data");
    std::ofstream(share / "Tavi.ini", std::ios::binary) << kTemplate;
    test::writeYearFile(share / "Data", 1962, test::sameChartDays(1962, {{3, 20}}));
  }
  void writeUserSettings(const std::string& text) {
    fs::create_directories(user);
    std::ofstream(user / "Tavi.ini", std::ios::binary) << text;
  }
};

TEST_F(UserProgramFolderTest, FirstStartMakesThePrivateFolderItsSettingsAndAnEmptyStore) {
  ASSERT_GT(user.string().size(), 49u);
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(share / "Tavi.ini", readOnly);
  prepareUserProgramFolder(folders);

  EXPECT_EQ(fs::status(user).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(contents(user / "Tavi.ini"), kTemplate);
  EXPECT_EQ(fs::status(user / "Tavi.ini").permissions() & fs::perms::all, readOnly | fs::perms::owner_write);
  const ProgramSettings settings = readProgramSettings(folders.program);
  EXPECT_EQ(storeDatabasePath(settings), (user / "Tavi.db").string());
  DBase store;
  EXPECT_NO_THROW(store.DataFileOpen(settings));
  EXPECT_EQ(test::rawQuery((user / "Tavi.db").string(), "SELECT count(*) FROM sqlite_master WHERE type='table'"),
            (std::vector<std::vector<std::string>>{{"45"}}));

  // The year data come from the share folder, whatever the length of the home.
  DayRecord day = findDayRecord(yearDataFolderOf(folders, settings), 1962, 3, 20);
  EXPECT_EQ(day.day, 20);
  EXPECT_EQ(yearDataPath(yearDataFolderOf(folders, settings), 1962), (share / "Data/D1962.BA").string());

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(user)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Tavi.db", "Tavi.ini"}));  // no temporary file left
}

TEST_F(UserProgramFolderTest, WhatIsThereIsKept) {
  prepareUserProgramFolder(folders);
  const std::string settings = "[General]\r\nManual=0\r\nDataFile=\\Mine.db\r\n";
  writeUserSettings(settings);
  std::ofstream(user / "Mine.db", std::ios::binary) << "not touched";
  fs::remove(user / "Tavi.db");
  prepareUserProgramFolder(folders);
  EXPECT_EQ(contents(user / "Tavi.ini"), settings);
  EXPECT_EQ(contents(user / "Mine.db"), "not touched");
  EXPECT_FALSE(fs::exists(user / "Tavi.db"));

  // A store the user deleted comes back empty at the next start.
  fs::remove(user / "Mine.db");
  prepareUserProgramFolder(folders);
  DBase store;
  EXPECT_NO_THROW(store.openFile((user / "Mine.db").string()));
}

TEST_F(UserProgramFolderTest, ManualPathsAreTheUsersAndCreateNothing) {
  const fs::path elsewhere = root.path() / "elsewhere";
  fs::create_directories(elsewhere);
  writeUserSettings("[General]\r\nManual=1\r\nDataFile=" + (elsewhere / "Tavi.db").string() +
                    "\r\nNenFile=" + (elsewhere / "").string() + "\r\n");
  prepareUserProgramFolder(folders);
  EXPECT_FALSE(fs::exists(elsewhere / "Tavi.db"));
  EXPECT_FALSE(fs::exists(user / "Tavi.db"));
  EXPECT_EQ(yearDataPath(currentYearDataFolder(folders), 1962), (elsewhere / "D1962.BA").string());
}

TEST_F(UserProgramFolderTest, FailuresAreLeftToTheSettingsAndTheStore) {
  // The folder cannot be made: a file stands in its way.
  fs::create_directories(user.parent_path());
  std::ofstream(user) << "a file";
  EXPECT_NO_THROW(prepareUserProgramFolder(folders));
  EXPECT_TRUE(fs::is_regular_file(user));

  // No template: the folder is made, with neither settings nor store.
  fs::remove(user);
  fs::remove(share / "Tavi.ini");
  EXPECT_NO_THROW(prepareUserProgramFolder(folders));
  EXPECT_TRUE(fs::is_directory(user));
  EXPECT_TRUE(fs::is_empty(user));

  // A folder used as it is is not touched.
  const fs::path own = root.path() / "own";
  prepareUserProgramFolder(singleFolder(own.string()));
  EXPECT_FALSE(fs::exists(own));
}

TEST_F(UserProgramFolderTest, ProgramsStartingAtOnceEndWithOneGoodFolder) {
  std::vector<pid_t> children;
  for (int i = 0; i < 6; ++i) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      prepareUserProgramFolder(folders);
      ::_exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(contents(user / "Tavi.ini"), kTemplate);
  DBase store;
  EXPECT_NO_THROW(store.openFile((user / "Tavi.db").string()));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(user)) ++files;
  EXPECT_EQ(files, 2u);
}

}  // namespace
}  // namespace tavi

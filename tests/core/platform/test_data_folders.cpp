/*
 * Checks how the folders for program files, year data and a settings template are picked from the
 * executables folder, the environment and whether that folder is writable. perUserFolder and
 * installedShareFolder are tested on their own with literal values. The fixture then lays out a
 * bin folder under a temporary prefix with share/tavi beside it, writes Tavi.ini where a case
 * needs it and calls chooseDataFolders.
 */
#include "core/platform/data_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "temp_folder.h"

namespace tavi {
namespace {

namespace fs = std::filesystem;

// A name absent from the map gives nullopt, while a present name gives its value even when that
// value is empty; the cases with an empty XDG_DATA_HOME or HOME rely on this.
Environment environmentOf(std::map<std::string, std::string> values) {
  return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
    auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(PerUserFolder, FollowsXdgDataHomeThenHome) {
  struct Case {
    std::map<std::string, std::string> env;
    std::optional<std::string> folder;
  };
  // XDG_DATA_HOME counts only when it is absolute and non-empty, and otherwise HOME plus
  // .local/share is used; without a usable XDG_DATA_HOME, a relative, empty or absent HOME leaves
  // no per-user folder.
  const Case cases[] = {
      {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/u"}}, "/x/data/tavi"},
      {{{"XDG_DATA_HOME", "/x/data/"}}, "/x/data/tavi"},
      {{{"HOME", "/home/u"}}, "/home/u/.local/share/tavi"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/tavi"},
      {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/u"}}, "/home/u/.local/share/tavi"},
      {{{"HOME", "home/u"}}, std::nullopt},
      {{{"HOME", ""}}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(perUserFolder(environmentOf(c.env)), c.folder) << c.env.size();
}

// The share folder is a sibling of the executables folder, under that folder's parent; only
// libexec/tavi goes up two levels, as the last two cases show.
TEST(InstalledShareFolder, IsBesideTheExecutablesFolder) {
  EXPECT_EQ(installedShareFolder("/usr/bin"), "/usr/share/tavi");
  EXPECT_EQ(installedShareFolder("/usr/bin/"), "/usr/share/tavi");
  EXPECT_EQ(installedShareFolder("/opt/a b/usr/bin"), "/opt/a b/usr/share/tavi");
  EXPECT_EQ(installedShareFolder("/usr/libexec/tavi"), "/usr/share/tavi");  // tavi-report
  EXPECT_EQ(installedShareFolder("/usr/libexec/other"), "/usr/libexec/share/tavi");
}

// Folders laid out as a build tree, a copied folder or an installation.
class DataFoldersTest : public ::testing::Test {
 protected:
  // Declared first because members are initialised in declaration order, so root exists before the
  // paths built from it.
  test::TempFolder root;
  fs::path prefix = root.path() / "prefix";
  fs::path bin = prefix / "bin";
  fs::path share = prefix / "share" / "tavi";
  fs::path home = root.path() / "home";
  Environment env = environmentOf({{"HOME", home.string()}});
  std::string user = (home / ".local/share/tavi").string();

  // Only bin is created here; share/tavi exists only once writeSettings makes it.
  void SetUp() override { fs::create_directories(bin); }
  static void writeSettings(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "Tavi.ini") << "[General]\r\nManual=0\r\nDataFile=\\Tavi.db\r\n";
  }
  DataFolders choose(bool writable, const Environment& environment) {
    return chooseDataFolders(bin.string(), environment, writable);
  }
  DataFolders choose(bool writable) { return choose(writable, env); }
};

TEST_F(DataFoldersTest, AWritableFolderWithItsSettingsIsUsedAsItIs) {
  writeSettings(bin);
  writeSettings(share);  // settings beside it do not matter
  DataFolders folders = choose(true);
  EXPECT_EQ(folders.program, bin.string());
  EXPECT_EQ(folders.yearData, bin.string());
  EXPECT_EQ(folders.settingsTemplate, "");
}

TEST_F(DataFoldersTest, AReadOnlyFolderWithItsSettingsKeepsTheUsersFilesApart) {
  writeSettings(bin);
  // A read-only bin with settings serves as the year data and template, while the user's own files
  // go to the per-user folder.
  DataFolders folders = choose(false);
  EXPECT_EQ(folders.program, user);
  EXPECT_EQ(folders.yearData, bin.string());
  EXPECT_EQ(folders.settingsTemplate, bin.string());
}

TEST_F(DataFoldersTest, AnInstallationUsesThePerUserFolderWhetherWritableOrNot) {
  writeSettings(share);
  for (bool writable : {false, true}) {
    DataFolders folders = choose(writable);
    EXPECT_EQ(folders.program, user) << writable;
    EXPECT_EQ(folders.yearData, share.string()) << writable;
    EXPECT_EQ(folders.settingsTemplate, share.string()) << writable;
  }
  // An absolute XDG_DATA_HOME moves the per-user folder here as well.
  EXPECT_EQ(choose(false, environmentOf({{"XDG_DATA_HOME", "/d"}, {"HOME", "/h"}})).program, "/d/tavi");
}

TEST_F(DataFoldersTest, WithoutSettingsOrAPerUserFolderTheExecutablesFolderStays) {
  for (bool writable : {false, true}) {
    DataFolders folders = choose(writable);
    EXPECT_EQ(folders.program, bin.string());
    EXPECT_EQ(folders.yearData, bin.string());
    EXPECT_EQ(folders.settingsTemplate, "");
  }
  fs::create_directories(share / "Tavi.ini");  // a folder of that name is no settings file
  EXPECT_EQ(choose(false).program, bin.string());

  fs::remove(share / "Tavi.ini");
  writeSettings(share);
  // With no HOME there is no per-user folder, so the settings in share go unused and bin stays.
  DataFolders homeless = choose(false, environmentOf({}));
  EXPECT_EQ(homeless.program, bin.string());
  EXPECT_EQ(homeless.yearData, bin.string());
  EXPECT_EQ(homeless.settingsTemplate, "");
}

}  // namespace
}  // namespace tavi

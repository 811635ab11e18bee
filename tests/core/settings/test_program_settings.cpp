/*
 * Checks that readProgramSettings reads the settings file of a program folder into a
 * ProgramSettings. Manual becomes a rounded 16-bit number, DataFile and NenFile become texts that
 * carry a state, and the folder path is kept as given. Each case writes into a fresh temporary
 * folder, so no case sees another case's file.
 */
#include "core/settings/program_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "program_folder.h"

namespace tavi {
namespace {

TEST(ReadProgramSettings, ManualIsItsLeadingNumberRounded) {
  struct Case {
    const char* value;
    int16_t expected;
  } cases[] = {
      {"1", 1},
      {" 1", 1},
      {"1abc", 1},
      {"abc", 0},
      {"", 0},
      {"0", 0},
      {"1.4", 1},
      {"0.5", 0},
      {"1.5", 2},
      {"2", 2},
      {"-32768.4", -32768},
      // Outside the 16-bit range nothing wraps round to 1: not manual.
      {"65537", 0},
      {"32767.5", 0},
      {"23511181111111118111", 0},
      {"-23511181111111118111", 0},
      {"1\x82", 0},  // a value that cannot be read
  };
  for (const Case& c : cases) {
    test::ProgramFolder folder;
    // The value sits under a [General] section, and the lines end with CRLF.
    folder.writeSettings(std::string("[General]\r\nManual=") + c.value + "\r\n");
    EXPECT_EQ(readProgramSettings(folder.str()).manualPaths, c.expected) << c.value;
  }
}

TEST(ReadProgramSettings, AllThreeValuesFromAFileInUtf8) {
  test::ProgramFolder folder;
  // The file opens with the UTF-8 byte order mark and holds non-ASCII paths. The comparisons show
  // that the mark does not spoil the section and that the texts come back byte for byte.
  folder.writeSettings("\xEF\xBB\xBF[General]\r\nDataFile=\\星.db\r\nManual=1\r\nNenFile=/年/\r\n");
  const ProgramSettings settings = readProgramSettings(folder.str());
  EXPECT_EQ(settings.programFolder, folder.str());
  EXPECT_EQ(settings.manualPaths, 1);
  EXPECT_EQ(settings.yearDataFolder.text, "/年/");
  EXPECT_EQ(settings.storeFile.text, "\\星.db");
}

// When no settings file exists, the number falls back to 0 and both texts report Missing rather
// than an empty text.
TEST(ReadProgramSettings, NoSettingsFileGivesZeroAndMissingValues) {
  test::ProgramFolder folder;
  const ProgramSettings settings = readProgramSettings(folder.str());
  EXPECT_EQ(settings.manualPaths, 0);
  EXPECT_EQ(settings.yearDataFolder.state, IniValue::State::Missing);
  EXPECT_EQ(settings.storeFile.state, IniValue::State::Missing);
}

TEST(ReadProgramSettings, ADamagedFileDamagesEveryValue) {
  test::ProgramFolder folder;
  // A directory under the settings file's name cannot be read as a file. This turns both texts to
  // Damaged, while Manual still reads 0.
  std::filesystem::create_directory(folder.path() / "Tavi.ini");
  const ProgramSettings settings = readProgramSettings(folder.str());
  EXPECT_EQ(settings.manualPaths, 0);
  EXPECT_EQ(settings.yearDataFolder.state, IniValue::State::Damaged);
  EXPECT_EQ(settings.storeFile.state, IniValue::State::Damaged);
}

}  // namespace
}  // namespace tavi

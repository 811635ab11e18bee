#include "core/settings/program_settings.h"

#include <gtest/gtest.h>

#include "program_folder.h"

namespace tavi {
namespace {

TEST(ReadManualPaths, LeadingNumberRounded) {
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
    folder.writeSettings(std::string("[General]\r\nManual=") + c.value + "\r\n");
    EXPECT_EQ(readManualPaths(folder.str()), c.expected) << c.value;
  }
}

TEST(ReadManualPaths, SettingsFileInUtf8) {
  test::ProgramFolder folder;
  folder.writeSettings("\xEF\xBB\xBF[General]\r\nManual=1\r\n");
  EXPECT_EQ(readManualPaths(folder.str()), 1);
}

TEST(ReadManualPaths, NoSettingsFileGivesZero) {
  test::ProgramFolder folder;
  EXPECT_EQ(readManualPaths(folder.str()), 0);
}

}  // namespace
}  // namespace tavi

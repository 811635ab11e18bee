/*
 * Checks readManualPaths, which reads only the Manual value from the program folder's settings
 * file as a leading number rounded half to even. With no settings file it gives 0.
 */
#include "core/shell/program_settings.h"

#include <gtest/gtest.h>

#include "year_data_fixture.h"

namespace tavi {
namespace {

TEST(ReadManualPaths, LeadingNumberRounded) {
  struct Case {
    const char* value;
    int16_t expected;
  } cases[] = {
      {"1", 1}, {" 1", 1}, {"1abc", 1}, {"abc", 0}, {"", 0}, {"0", 0}, {"1.4", 1}, {"0.5", 0}, {"1.5", 2}, {"2", 2},
  };
  for (const Case& c : cases) {
    test::ProgramFolder folder;
    folder.writeSettings(std::string("[General]\r\nManual=") + c.value + "\r\n");
    EXPECT_EQ(readManualPaths(folder.str()), c.expected) << c.value;
  }
}

TEST(ReadManualPaths, NoSettingsFileGivesZero) {
  test::ProgramFolder folder;
  EXPECT_EQ(readManualPaths(folder.str()), 0);
}

}  // namespace
}  // namespace tavi

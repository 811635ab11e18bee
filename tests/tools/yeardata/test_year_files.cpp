/*
 * Tests generateYearFiles and writeFileAtomically in a fresh temporary folder. They check that a
 * bad year range is refused before anything is written, and that a year's file is byte-identical
 * whichever years and thread count produced it. They also check that a truncated file is rewritten
 * whole with no stray entry left behind, and that an atomic write replaces an existing target.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "temp_folder.h"
#include "tools/yeardata/calendar/year_files.h"

namespace tavi::yeardata {
namespace {

// Reads in binary mode so that file contents can be compared byte for byte.
std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class YearFilesTest : public ::testing::Test {
 protected:
  test::TempFolder temp;
  std::filesystem::path folder = temp.path() / "years";  // absent until the work under test makes it
};

TEST_F(YearFilesTest, RefusesYearsOutsideTheRangeBeforeAnyWork) {
  struct Case {
    int first, last;
    const char* named;
  };
  // The three cases are a first year below 1800, a last year above 2099 and a reversed range. Each
  // must throw YearRangeError whose message contains the listed reason.
  for (const Case& c :
       {Case{1799, 1800, "year 1799 is outside 1800 to 2099"}, Case{2099, 2100, "year 2100 is outside 1800 to 2099"},
        Case{2001, 2000, "the first year 2001 comes after the last year 2000"}}) {
    try {
      generateYearFiles(folder, c.first, c.last, 1);
      ADD_FAILURE() << c.first << " to " << c.last << " was accepted";
    } catch (const YearRangeError& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
    // This is checked for every case, so a refusal must come before the output folder is created.
    EXPECT_FALSE(std::filesystem::exists(folder));
  }
}

TEST_F(YearFilesTest, FilesAreTheSameWhateverYearsAreGeneratedTogether) {
  generateYearFiles(folder / "alone", 2033, 2033, 1);
  // A different range and two threads instead of one must still give the same bytes for 2033.
  generateYearFiles(folder / "together", 2032, 2034, 2);
  std::string alone = readAll(folder / "alone" / "D2033.BA");
  // The size floor keeps two empty or cut-short files from passing the equality check.
  EXPECT_GT(alone.size(), 200000u);
  EXPECT_EQ(alone, readAll(folder / "together" / "D2033.BA"));
  EXPECT_TRUE(std::filesystem::exists(folder / "together" / "D2032.BA"));
  EXPECT_TRUE(std::filesystem::exists(folder / "together" / "D2034.BA"));
}

TEST_F(YearFilesTest, ATruncatedFileIsReplacedWholeAndNoTemporaryFileRemains) {
  generateYearFiles(folder, 1800, 1800, 1);
  std::filesystem::path file = folder / "D1800.BA";
  std::string whole = readAll(file);
  // Halving the file mimics an interrupted write; regeneration must restore the full content.
  std::filesystem::resize_file(file, whole.size() / 2);
  generateYearFiles(folder, 1800, 1800, 1);
  EXPECT_EQ(readAll(file), whole);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
  // Exactly one entry means D1800.BA alone, with no temporary file left over.
  EXPECT_EQ(entries, 1);
}

TEST_F(YearFilesTest, AtomicWriteReplacesTheTarget) {
  std::filesystem::create_directories(folder);
  writeFileAtomically(folder / "D1900.BA", "old");
  writeFileAtomically(folder / "D1900.BA", "new contents");
  EXPECT_EQ(readAll(folder / "D1900.BA"), "new contents");
  // Once the write returns, the test expects no hidden ".D1900.BA.tmp" beside the target.
  EXPECT_FALSE(std::filesystem::exists(folder / ".D1900.BA.tmp"));
}

}  // namespace
}  // namespace tavi::yeardata

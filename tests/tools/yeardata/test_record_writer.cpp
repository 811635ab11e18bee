/*
 * Builds the 366 records of 2000 once per suite. Before each test SetUp writes them as D2000.BA
 * into a fresh ProgramFolder. The tests then read the file back with the program's reader and with
 * findDayRecord, and check its line format. A last test feeds recordLine and yearFileBytes texts
 * that the format cannot carry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/chart/year_data_reader.h"
#include "program_folder.h"
#include "tools/yeardata/calendar/day_record_builder.h"
#include "tools/yeardata/calendar/record_writer.h"
#include "tools/yeardata/calendar/year_files.h"

namespace tavi::yeardata {
namespace {

class RecordWriterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Almanac almanac(2000, 2000, 1);
    Ephemeris ephemeris;
    // buildYear computes every day of 2000 from the almanac and the ephemeris, which is slow, so
    // it runs once for the suite.
    records = new std::vector<DayRecord>(DayRecordBuilder(almanac, ephemeris).buildYear(2000));
  }
  static void TearDownTestSuite() { delete records; }

  // folder is a member, so each test gets its own folder and its own copy of the file.
  void SetUp() override { writeFileAtomically(folder.data() / "D2000.BA", yearFileBytes(*records)); }

  static std::vector<DayRecord>* records;
  test::ProgramFolder folder;
};

std::vector<DayRecord>* RecordWriterTest::records = nullptr;

TEST_F(RecordWriterTest, TheProgramsReaderReadsBackEveryRecordUnchanged) {
  YearDataFile file((folder.data() / "D2000.BA").string());
  DayRecord read;
  for (const DayRecord& written : *records) {
    // readDayRecord gives 0 for each record read and 1 once the file is exhausted.
    ASSERT_EQ(file.readDayRecord(read), 0);
    ASSERT_EQ(read, written) << written.month << "-" << written.day;
  }
  EXPECT_EQ(file.readDayRecord(read), 1);
  EXPECT_EQ(records->size(), 366u);
}

TEST_F(RecordWriterTest, FindDayRecordFindsDaysInTheProgramFolder) {
  DayRecord leapDay = findDayRecord(folder.yearData(), 2000, 2, 29);
  // Index 59: the 31 days of January and 28 of February come before it.
  EXPECT_EQ(leapDay, (*records)[59]);
  DayRecord lastDay = findDayRecord(folder.yearData(), 2000, 12, 31);
  EXPECT_EQ(lastDay, records->back());
  EXPECT_EQ(lastDay.seyouCode, "山羊座");
}

TEST_F(RecordWriterTest, OneLineOf160ItemsPerDayInCp932) {
  std::ifstream in(folder.data() / "D2000.BA", std::ios::binary);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    // getline strips the '\n', so each line must still end in '\r', making the line endings CRLF.
    ASSERT_EQ(line.back(), '\r');
  }
  EXPECT_EQ(lines, 366);
  std::string first = recordLine(records->front());
  // rfind at position 0 tests that the line starts with these items.
  EXPECT_EQ(first.rfind("2000,1,1,\"己卯\",", 0), 0u);
  // Every text quoted, numbers bare: 160 items, so 159 separating commas (no text holds one).
  EXPECT_EQ(std::count(first.begin(), first.end(), ','), 159);
}

TEST(RecordWriter, RefusesTextsTheFormatCannotCarry) {
  DayRecord record;
  // A double quote cannot sit inside a quoted text, so recordLine throws. The emoji passes
  // recordLine and is refused later, when yearFileBytes converts to CP932.
  record.text9 = "say \"no\"";
  EXPECT_THROW(recordLine(record), std::invalid_argument);
  record.text9 = "\xF0\x9F\x98\x80";  // an emoji: not in CP932
  EXPECT_THROW(yearFileBytes({record}), std::invalid_argument);
}

}  // namespace
}  // namespace tavi::yeardata

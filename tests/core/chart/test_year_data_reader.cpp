#include "core/chart/year_data_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "core/chart/year_data_error.h"
#include "core/platform/cp932.h"
#include "year_data_fixture.h"

namespace tavi {
namespace {

using Kind = YearDataError::Kind;

Kind failureOf(const std::function<void()>& lookup) {
  try {
    lookup();
  } catch (const YearDataError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no YearDataError";
  return Kind::Damaged;
}

std::string messageOf(const std::function<void()>& lookup) {
  try {
    lookup();
  } catch (const YearDataError& e) {
    return e.what();
  }
  return {};
}

class YearDataReaderTest : public ::testing::Test {
 protected:
  void writeRaw(int year, const std::string& bytes) {
    std::ofstream(folder.data() / ("D" + std::to_string(year) + ".BA"), std::ios::binary) << bytes;
  }
  DayRecord find(int year, int month, int day, int16_t manual = 0) {
    return findDayRecord(folder.str(), manual, static_cast<int16_t>(year), static_cast<int16_t>(month),
                         static_cast<int16_t>(day));
  }

  test::ProgramFolder folder;
};

TEST(YearFileName, CoversExactly1800To2099) {
  EXPECT_EQ(yearFileName(1800), "D1800.BA");
  EXPECT_EQ(yearFileName(2099), "D2099.BA");
  for (int year : {1799, 2100, 0}) {
    try {
      yearFileName(year);
      ADD_FAILURE() << year;
    } catch (const YearDataError& e) {
      EXPECT_TRUE(e.endsProgram());
      EXPECT_EQ(std::string(e.what()), std::to_string(year) +
                                           "の年のデータがありません。もし、この年の鑑定をしたい場合は新たにこの年の"
                                           "データを購入してください。終了します。起動し直して下さい");
    }
  }
}

TEST_F(YearDataReaderTest, FindsEveryFieldOfTheWantedDay) {
  test::writeYearFile(folder.data(), 1962, test::wholeYear(1962));
  EXPECT_EQ(find(1962, 1, 8), test::sampleDayRecord(1962, 1, 8));
  EXPECT_EQ(find(1962, 12, 31), test::sampleDayRecord(1962, 12, 31));
  EXPECT_EQ(find(1962, 1, 1), test::sampleDayRecord(1962, 1, 1));
  EXPECT_EQ(find(1962, 12, 31).seyouCode, "山羊座");  // CP932 text read back as UTF-8
  // Two lookups in a row both start from the beginning.
  EXPECT_EQ(find(1962, 6, 1), find(1962, 6, 1));
}

TEST_F(YearDataReaderTest, IgnoresTheRecordsOwnYearAndTakesTheFirstMatch) {
  DayRecord first = test::sampleDayRecord(1975, 3, 3);
  first.year = 1900;
  DayRecord second = test::sampleDayRecord(1975, 3, 3);
  second.touyouCode = "K";
  test::writeYearFile(folder.data(), 1975, {test::sampleDayRecord(1975, 3, 2), first, second});
  EXPECT_EQ(find(1975, 3, 3), first);
}

TEST_F(YearDataReaderTest, ItemsReadTheSameQuotedOrNotAndOverAnyLines) {
  DayRecord record = test::sampleDayRecord(1980, 5, 5);
  std::string line = test::formatDayRecord(record);
  std::string unquoted;
  for (char c : line)
    if (c != '"') unquoted += c;
  // One item per line, with blanks before items.
  std::string spread;
  for (char c : line) spread += c == ',' ? std::string("\r\n   ") : std::string(1, c);
  for (const std::string& bytes : {unquoted, spread}) {
    writeRaw(1980, bytes);
    EXPECT_EQ(find(1980, 5, 5), record);
  }
  // A quoted text may hold a comma.
  record.a1a = "a,b";
  writeRaw(1980, test::formatDayRecord(record));
  EXPECT_EQ(find(1980, 5, 5).a1a, "a,b");
}

TEST_F(YearDataReaderTest, ReadDayRecordGivesTheEndFlagAndKeepsTheRecord) {
  test::writeYearFile(folder.data(), 1990, {test::sampleDayRecord(1990, 1, 1)});
  YearDataFile file(yearDataPath(folder.str(), 0, 1990));
  DayRecord record;
  EXPECT_EQ(file.readDayRecord(record), 0);
  EXPECT_EQ(record, test::sampleDayRecord(1990, 1, 1));
  EXPECT_EQ(file.readDayRecord(record), 1);
  EXPECT_EQ(record, test::sampleDayRecord(1990, 1, 1));
}

TEST_F(YearDataReaderTest, MissingDaysAndBadFilesAreReportedNotStale) {
  test::writeYearFile(folder.data(), 1963, test::wholeYear(1963));
  EXPECT_EQ(failureOf([&] { find(1963, 4, 31); }), Kind::MissingDay);
  EXPECT_EQ(failureOf([&] { find(1963, 2, 29); }), Kind::MissingDay);
  EXPECT_NE(messageOf([&] { find(1963, 2, 29); }).find("1963年2月29日のデータがありません"), std::string::npos);

  auto records = test::wholeYear(1964);
  records.resize(100);
  test::writeYearFile(folder.data(), 1964, records);
  EXPECT_EQ(failureOf([&] { find(1964, 12, 31); }), Kind::MissingDay);

  std::string cut = test::formatDayRecord(test::sampleDayRecord(1965, 1, 1));
  writeRaw(1965, cut + cut.substr(0, cut.size() / 2));
  EXPECT_EQ(failureOf([&] { find(1965, 1, 2); }), Kind::Damaged);

  writeRaw(1966, "");
  EXPECT_EQ(failureOf([&] { find(1966, 1, 1); }), Kind::Empty);
  writeRaw(1967, "\r\n  \r\n");
  EXPECT_EQ(failureOf([&] { find(1967, 1, 1); }), Kind::Empty);

  EXPECT_EQ(failureOf([&] { find(1968, 1, 1); }), Kind::Unreadable);
  std::filesystem::create_directories(folder.data() / "D1969.BA");
  EXPECT_EQ(failureOf([&] { find(1969, 1, 1); }), Kind::Unreadable);
}

TEST_F(YearDataReaderTest, AnItemThatDoesNotParseNamesRecordAndItem) {
  DayRecord good = test::sampleDayRecord(1970, 1, 1);
  std::string bad = test::formatDayRecord(test::sampleDayRecord(1970, 1, 2));
  // Item 112 (seiChangeDay) of the second record made no number.
  std::size_t pos = 0;
  for (int i = 0; i < 111; ++i) pos = bad.find(',', pos) + 1;
  bad.replace(pos, bad.find(',', pos) - pos, "x");
  writeRaw(1970, test::formatDayRecord(good) + bad + test::formatDayRecord(test::sampleDayRecord(1970, 1, 3)));
  EXPECT_EQ(find(1970, 1, 1), good);
  EXPECT_EQ(failureOf([&] { find(1970, 1, 3); }), Kind::Damaged);
  EXPECT_NE(messageOf([&] { find(1970, 1, 3); }).find("2件目のデータの112番目"), std::string::npos);
}

TEST_F(YearDataReaderTest, FolderFollowsTheSettings) {
  EXPECT_EQ(yearDataPath(folder.str(), 0, 1975), folder.str() + "/Data/D1975.BA");
  folder.writeSettings("[General]\r\nManual=1\r\nNenFile=D:\\Y\\\r\n");
  EXPECT_EQ(yearDataPath(folder.str(), 1, 1975), "D:/Y/D1975.BA");
  EXPECT_EQ(yearDataPath(folder.str(), 0, 1975), folder.str() + "/Data/D1975.BA");
  folder.writeSettings("[General]\r\nManual=1\r\nNenFile=D:\\Y\r\n");
  EXPECT_EQ(yearDataPath(folder.str(), 1, 1975), "D:/YD1975.BA");
  folder.writeSettings("[General]\r\nManual=1\r\n");
  EXPECT_EQ(failureOf([&] { yearDataPath(folder.str(), 1, 1975); }), Kind::FolderNotSet);
  // An uncovered year fails before the settings are looked at.
  EXPECT_EQ(failureOf([&] { yearDataPath(folder.str(), 1, 2100); }), Kind::UncoveredYear);

  std::string other = folder.str() + "/nen/";
  test::writeYearFile(other, 1975, test::wholeYear(1975));
  folder.writeSettings("[General]\r\nManual=1\r\nNenFile=" + other + "\r\n");
  EXPECT_EQ(find(1975, 7, 7, 1), test::sampleDayRecord(1975, 7, 7));
}

}  // namespace
}  // namespace tavi

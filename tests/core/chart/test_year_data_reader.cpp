#include "core/chart/year_data_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/chart/year_data_error.h"
#include "core/platform/cp932.h"
#include "core/platform/data_folders.h"
#include "program_folder.h"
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

// The one-line record with its item (1-based) replaced by text.
std::string withItem(const DayRecord& record, int item, std::string_view text) {
  std::string line = test::formatDayRecord(record);
  std::size_t pos = 0;
  for (int i = 1; i < item; ++i) pos = line.find(',', pos) + 1;
  std::size_t end = line.find_first_of(",\r", pos);
  return line.replace(pos, end - pos, text);
}

class YearDataReaderTest : public ::testing::Test {
 protected:
  void writeRaw(int year, const std::string& bytes) {
    std::ofstream(folder.data() / ("D" + std::to_string(year) + ".BA"), std::ios::binary) << bytes;
  }
  // The year data folder as the program folder's settings give it.
  YearDataFolder fromSettings() const { return currentYearDataFolder(singleFolder(folder.str())); }
  DayRecord find(int year, int month, int day) {
    return findDayRecord(fromSettings(), static_cast<int16_t>(year), static_cast<int16_t>(month),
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
  record.a1b = "";  // empty texts: unquoted on a line of their own they are blank lines
  record.text17c = "";
  std::string line = test::formatDayRecord(record);
  auto rewrite = [&](bool quotes, std::string_view separator) {
    std::string out;
    for (char c : line) {
      if (c == ',')
        out += separator;
      else if (c != '"' || quotes)
        out += c;
    }
    return out;
  };
  // One line unquoted; one item per line with blanks before items, quoted or not,
  // with CR LF or LF alone; blank lines after the last record hold nothing.
  for (const std::string& bytes : {rewrite(false, ","), rewrite(true, "\r\n   "), rewrite(false, "\n  "),
                                   rewrite(false, ",\r\n") + "\r\n\r\n  \n"}) {
    writeRaw(1980, bytes);
    EXPECT_EQ(find(1980, 5, 5), record) << bytes.substr(0, 60);
  }
  // A quoted text may hold a comma.
  record.a1a = "a,b";
  writeRaw(1980, test::formatDayRecord(record));
  EXPECT_EQ(find(1980, 5, 5).a1a, "a,b");
}

TEST_F(YearDataReaderTest, ReadDayRecordGivesTheEndFlagAndKeepsTheRecord) {
  test::writeYearFile(folder.data(), 1990, {test::sampleDayRecord(1990, 1, 1)});
  YearDataFile file(yearDataPath(folder.yearData(), 1990));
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
}

// Neither blocks nor reads for ever: a folder, a link to /dev/zero or a FIFO in place of
// a year file is a damaged file.
TEST_F(YearDataReaderTest, OnlyARegularFileIsRead) {
  std::filesystem::create_directories(folder.data() / "D1969.BA");
  std::filesystem::create_symlink("/dev/zero", folder.data() / "D1970.BA");
  ASSERT_EQ(::mkfifo((folder.data() / "D1971.BA").c_str(), 0600), 0);
  for (int year : {1969, 1970, 1971}) {
    EXPECT_EQ(failureOf([&] { find(year, 1, 1); }), Kind::Damaged);
    EXPECT_NE(messageOf([&] { find(year, 1, 1); }).find("普通のファイルでないか、大きすぎます"), std::string::npos);
  }
}

TEST_F(YearDataReaderTest, NumbersAndSignsAreReadStrictly) {
  constexpr int kMonthItem = 2, kSignItem = 111, kRealItem = 123;
  const DayRecord record = test::sampleDayRecord(1971, 1, 1);
  auto read = [&](int item, std::string_view text) {
    writeRaw(1971, withItem(record, item, text));
    return find(1971, 1, 1);
  };
  EXPECT_EQ(read(kMonthItem, "0000001").month, 1);
  EXPECT_EQ(read(kMonthItem, "+000000000000000000001").month, 1);
  EXPECT_EQ(read(kRealItem, "+0.5").real9, 0.5f);
  EXPECT_EQ(read(kRealItem, "-5e-1").real9, -0.5f);
  EXPECT_EQ(read(kSignItem, "\"12\"").seiNumber, "12");

  struct Case {
    int item;
    std::string text;
  } damaged[] = {
      // Infinities and NaN are no reals of the file, in any spelling; nor is a value beyond a float.
      {kRealItem, "nan"},
      {kRealItem, "-NaN"},
      {kRealItem, "+INF"},
      {kRealItem, "-Infinity"},
      {kRealItem, "+-0.5"},
      {kRealItem, "1e39"},
      {kMonthItem, "00000000013x"},
      // A sign item is one of "1" to "12" as written.
      {kSignItem, std::string(400, '9')},
      {kSignItem, "23511181111111118111"},
      {kSignItem, "0"},
      {kSignItem, "13"},
      {kSignItem, "01"},
      {kSignItem, "+1"},
      {kSignItem, "1.0"},
      {kSignItem, "-1"},
      {kSignItem, "x"},
      {kSignItem, "\"\""},
      {kSignItem, "\" 3\""},
  };
  for (const Case& c : damaged) {
    std::string message = messageOf([&] { read(c.item, c.text); });
    EXPECT_NE(message.find("1件目のデータの" + std::to_string(c.item) + "番目"), std::string::npos)
        << c.text.substr(0, 20);
  }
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
  EXPECT_EQ(yearDataPath(fromSettings(), 1975), folder.str() + "/Data/D1975.BA");
  folder.writeSettings("[General]\r\nManual=1\r\nNenFile=D:\\Y\\\r\n");
  EXPECT_EQ(yearDataPath(fromSettings(), 1975), "D:/Y/D1975.BA");
  folder.writeSettings("[General]\r\nManual=0\r\nNenFile=D:\\Y\\\r\n");
  EXPECT_EQ(yearDataPath(fromSettings(), 1975), folder.str() + "/Data/D1975.BA");
  folder.writeSettings("[General]\r\nManual=1\r\nNenFile=D:\\Y\r\n");
  EXPECT_EQ(yearDataPath(fromSettings(), 1975), "D:/YD1975.BA");
  folder.writeSettings("[General]\r\nManual=1\r\n");
  EXPECT_EQ(failureOf([&] { yearDataPath(fromSettings(), 1975); }), Kind::FolderNotSet);
  // An uncovered year fails before the folder is asked for.
  EXPECT_EQ(failureOf([&] { yearDataPath(fromSettings(), 2100); }), Kind::UncoveredYear);

  std::string other = folder.str() + "/nen/";
  test::writeYearFile(other, 1975, test::wholeYear(1975));
  folder.writeSettings("[General]\r\nManual=1\r\nNenFile=" + other + "\r\n");
  EXPECT_EQ(find(1975, 7, 7), test::sampleDayRecord(1975, 7, 7));
}

TEST_F(YearDataReaderTest, FolderFromASettingsFileInUtf8OrUnreadable) {
  // With a byte-order mark the settings are UTF-8, and the folder may have a Japanese name.
  std::string japanese = folder.str() + "/星/";
  test::writeYearFile(japanese, 1976, test::wholeYear(1976));
  folder.writeSettings("\xEF\xBB\xBF[General]\r\nManual=1\r\nNenFile=" + japanese + "\r\n");
  EXPECT_EQ(find(1976, 7, 7), test::sampleDayRecord(1976, 7, 7));

  // The same bytes without the mark are no CP932 text: the message says the value cannot be read.
  folder.writeSettings("[General]\r\nManual=1\r\nNenFile=" + japanese + "\r\n");
  EXPECT_EQ(failureOf([&] { find(1976, 7, 7); }), Kind::FolderUnreadable);
  EXPECT_EQ(messageOf([&] { find(1976, 7, 7); }),
            "設定ファイル「Tavi.ini」の年データのフォルダ（NenFile）の値を読めません。"
            "ファイルを Shift-JIS か、BOM 付きの UTF-8 で保存し直してください。");
}

}  // namespace
}  // namespace tavi

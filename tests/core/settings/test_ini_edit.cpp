/*
 * Checks clsIniEdit, which reads and writes keys in one section of an INI file named by SetObject.
 * The file is treated as CP932 unless it starts with a UTF-8 byte order mark, and writes keep that
 * encoding. Values read are cut to 49 bytes without splitting a character. ReadValue reports
 * whether a value was read, missing, unreadable or from a damaged file, while IniString and
 * IniInteger give empty or 0 in every failing case.
 */
#include "core/settings/ini_edit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/platform/cp932.h"
#include "program_folder.h"

namespace tavi {
namespace {

class IniEditTest : public ::testing::Test {
 protected:
  // The object is given a path with a backslash separator. The other tests show it reaches the
  // same Tavi.ini that fileBytes reads.
  void SetUp() override { ini.SetObject(folder.str() + "\\Tavi.ini", "General"); }
  // Stores the UTF-8 test text as CP932 bytes, the file's encoding when there is no byte order
  // mark.
  void write(const std::string& utf8) { folder.writeSettings(*toCp932(utf8)); }
  std::string fileBytes() {
    std::ifstream in(folder.path() / "Tavi.ini", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  test::ProgramFolder folder;
  clsIniEdit ini;
};

TEST_F(IniEditTest, MissingFileSectionOrKeyReadsEmpty) {
  EXPECT_EQ(ini.IniString("Manual"), "");
  write("[Other]\r\nManual=1\r\n");
  EXPECT_EQ(ini.IniString("Manual"), "");
  write("[General]\r\nDataFile=x\r\n");
  EXPECT_EQ(ini.IniString("Manual"), "");
  EXPECT_EQ(ini.IniInteger("Manual"), 0);
}

TEST_F(IniEditTest, SectionsAndKeysIgnoreCase) {
  // Matches ignore case and surrounding blanks, and LF-only line ends are accepted. The trailing
  // backslash of the path value is kept.
  write("[other]\nmanual=9\n[GENERAL]\n  MANUAL = 1 \nNenFile=D:\\Nen\\\n");
  EXPECT_EQ(ini.IniString("Manual"), "1");
  EXPECT_EQ(ini.IniString("nenfile"), "D:\\Nen\\");
  EXPECT_EQ(ini.IniInteger("Manual"), 1);
}

TEST_F(IniEditTest, ReadsCp932AndCutsValuesAt49Bytes) {
  write("[General]\r\nDataFile=" + std::string(60, 'x') + "\r\nName=鑑定データ\r\n");
  // 60 bytes are read back as 49.
  EXPECT_EQ(ini.IniString("DataFile"), std::string(49, 'x'));
  EXPECT_EQ(ini.IniString("Name"), "鑑定データ");
  // 24 full-width characters are 48 bytes; the 25th would straddle the cut and is dropped whole.
  std::string wide;
  for (int i = 0; i < 30; ++i) wide += "あ";
  write("[General]\r\nName=" + wide + "\r\n");
  std::string expected;
  for (int i = 0; i < 24; ++i) expected += "あ";
  EXPECT_EQ(ini.IniString("Name"), expected);
}

TEST_F(IniEditTest, WritesCreatingAndReplacingInCp932) {
  ASSERT_TRUE(ini.IniString("Manual", "1"));
  ASSERT_TRUE(ini.IniString("DataFile", "\\鑑定.db"));
  // Rewriting a key in other case replaces the existing line and stores the new spelling "manual".
  ASSERT_TRUE(ini.IniString("manual", "0"));
  clsIniEdit other;
  other.SetObject(ini.FileName, "Other");
  ASSERT_TRUE(other.IniString("Key", "v"));
  EXPECT_EQ(ini.IniString("Manual"), "0");
  EXPECT_EQ(ini.IniString("DataFile"), "\\鑑定.db");
  EXPECT_EQ(other.IniString("Key"), "v");
  // A new section is appended at the end, and every line ends with CRLF.
  EXPECT_EQ(fileBytes(), "[General]\r\nmanual=0\r\nDataFile=" + *toCp932("\\鑑定.db") + "\r\n[Other]\r\nKey=v\r\n");
}

TEST_F(IniEditTest, ReadsAndWritesUtf8AfterAByteOrderMark) {
  const std::string bom = "\xEF\xBB\xBF";
  std::string wide;
  for (int i = 0; i < 20; ++i) wide += "あ";
  folder.writeSettings(bom + "[General]\r\nManual=1\r\nName=鑑定データ\r\nLong=" + wide + "\r\n");
  EXPECT_EQ(ini.IniString("Manual"), "1");
  EXPECT_EQ(ini.IniString("Name"), "鑑定データ");
  // 16 characters of three bytes are 48 bytes; the 17th would straddle the cut.
  EXPECT_EQ(ini.IniString("Long"), wide.substr(0, 48));

  folder.writeSettings(bom + "[General]\r\nManual=1\r\n");
  ASSERT_TRUE(ini.IniString("DataFile", "\\鑑定.db"));
  // After the mark the file stays UTF-8, and the new value is written unconverted.
  EXPECT_EQ(fileBytes(), bom + "[General]\r\nManual=1\r\nDataFile=\\鑑定.db\r\n");
}

TEST_F(IniEditTest, AValueThatIsNoTextInTheFilesCodePageIsUnreadable) {
  using State = IniValue::State;
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    std::string file;
    State state;
  } cases[] = {
      {"[General]\r\nKey=D:\\\x82\r\n", State::Unreadable},        // a lead byte without its trail
      {"[General]\r\nKey=D:\\データ\r\n", State::Unreadable},      // UTF-8 without the mark
      {bom + "[General]\r\nKey=\xC0\xAF\r\n", State::Unreadable},  // an overlong UTF-8 form
      {bom + "[General]\r\nKey=" + *toCp932("データ") + "\r\n", State::Unreadable},
      {"[General]\r\nKey=\r\n", State::Read},
      {bom + "[General]\r\nOther=\x82\r\n", State::Missing},
  };
  for (const Case& c : cases) {
    folder.writeSettings(c.file);
    IniValue value = ini.ReadValue("Key");
    EXPECT_EQ(value.state, c.state) << c.file;
    // Text and IniString are empty in every state, so only ReadValue distinguishes these cases.
    EXPECT_EQ(value.text, "");
    EXPECT_EQ(ini.IniString("Key"), "");
  }
}

// A link to /dev/zero, a FIFO without a writer or a huge file would make a plain read
// block or fill the memory: the file is taken as damaged, neither read nor written.
TEST_F(IniEditTest, OnlyARegularFileOfASettingsFilesSizeIsReadOrWritten) {
  const std::filesystem::path path = folder.path() / "Tavi.ini";
  auto fifo = [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); };
  auto devZero = [&] { std::filesystem::create_symlink("/dev/zero", path); };
  auto huge = [&] {
    write("[General]\r\nManual=1\r\n");
    std::filesystem::resize_file(path, clsIniEdit::kMaxFileBytes + 1);
  };
  auto folderInPlace = [&] { std::filesystem::create_directory(path); };
  // Each maker starts from a removed path so that earlier cases leave nothing behind.
  for (const std::function<void()>& make : {std::function<void()>(fifo), {devZero}, {huge}, {folderInPlace}}) {
    std::filesystem::remove_all(path);
    make();
    EXPECT_EQ(ini.ReadValue("Manual").state, IniValue::State::Damaged);
    EXPECT_EQ(ini.IniInteger("Manual"), 0);
    EXPECT_FALSE(ini.IniString("Manual", "1"));
  }
  // The directory survives the failed write, so no write replaced the path.
  EXPECT_TRUE(std::filesystem::is_directory(path));

  std::filesystem::remove_all(path);
  write("[General]\r\nManual=1\r\n");
  // The size check accepts exactly kMaxFileBytes and rejects only larger files.
  std::filesystem::resize_file(path, clsIniEdit::kMaxFileBytes);  // the largest still read
  EXPECT_EQ(ini.IniString("Manual"), "1");
}

}  // namespace
}  // namespace tavi

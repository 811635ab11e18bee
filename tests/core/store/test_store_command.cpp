// Runs the built tavi-cli on a temporary program folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/store/dbase.h"
#include "program_folder.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "year_data_fixture.h"

namespace tavi {
namespace {

using test::ProgramFolder;
using test::rawQuery;
using test::TempFolder;

// status is the tool's exit code, or -1 when it did not exit normally.
struct CliRun {
  int status = -1;
  std::string out, err;
};

std::string shellQuoted(const std::string& word) {
  std::string quoted = "'";
  // Wraps a word in single quotes and writes each quote inside as '\'' so the shell passes it
  // unchanged: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  // Reads the whole file; one that cannot be opened gives an empty string.
  text << in.rdbuf();
  return text.str();
}

class StoreCommandTest : public ::testing::Test {
 protected:
  StoreCommandTest() {
    // Each test gets an empty store and a year file for 1969, the year of the person() input
    // (昭和44).
    program.addEmptyStore();
    test::writeYearFile(program.data(), 1969, test::sameChartDays(1969, {{8, 20}}));
  }

  // Runs the tool under a Japanese locale, or the one given.
  CliRun cli(const std::vector<std::string>& args, const std::string& input = "", const std::string& folder = "",
             const std::string& lang = "ja_JP.UTF-8") {
    // Input goes through a file as standard input; output and errors go to files that each run
    // overwrites.
    std::ofstream(scratch.file("in"), std::ios::binary) << input;
    // Unsetting LC_ALL and LC_MESSAGES leaves LANG alone to choose the message language, which the
    // delete test relies on.
    std::string command = "env -u LC_ALL -u LC_MESSAGES LANG=" + lang + " " + shellQuoted(TAVI_CLI) + " store";
    for (const std::string& arg : args) command += " " + shellQuoted(arg);
    command += " --program-folder " + shellQuoted(folder.empty() ? program.str() : folder);
    command += " <" + scratch.file("in") + " >" + scratch.file("out") + " 2>" + scratch.file("err");
    CliRun run;
    int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(scratch.file("out"));
    run.err = readFile(scratch.file("err"));
    return run;
  }

  // month is raw JSON, so tests can pass a number, a quoted string or other text; the other fields
  // also mix strings and numbers, which the tool accepts.
  static std::string person(const std::string& month = "\"8\"") {
    return R"({"surname": "山田", "givenName": "花子", "era": "昭和", "year": "44", "month": )" + month +
           R"(, "day": 20, "hour": "15", "minute": 45, "birthplace": "埼玉県", "sex": 2, "bloodType": "3",
              "eldestChild": 2, "workSuccess": 5, "looks": "1"})";
  }

  ProgramFolder program;
  TempFolder scratch;
};

TEST_F(StoreCommandTest, AddThenListShowsThePersonWithItsChart) {
  CliRun added = cli({"add", "KA"}, person());
  ASSERT_EQ(added.status, 0) << added.err;
  // The first record of the table gets row number 1.
  EXPECT_EQ(added.out, "added KA 1\n");

  CliRun listed = cli({"list", "KA"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  std::istringstream lines(listed.out);
  std::string heading, row, more;
  std::getline(lines, heading);
  std::getline(lines, row);
  EXPECT_FALSE(std::getline(lines, more));
  EXPECT_EQ(heading.substr(0, heading.find('\t')), "姓");
  // Name and birthplace cells are space padded; 昭和44 gives 1969, bloodType 3 gives AB, eldestChild
  // 2 gives 次 and sex 2 gives 女.
  EXPECT_EQ(row,
            "山田                  \t花子                  \t1969\t8\t20\t15\t45\tAB\t1\t"
            "埼玉県                 \t5\t次\t女\t8\t4\t5\t"
            "2440454.65625\tZ5\t4\tD\t子\t \t1H\t1A\t1B\t \t9A\t甲\t \tC\t-30286\t1");

  CliRun json = cli({"list", "KA", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  auto records = nlohmann::ordered_json::parse(json.out);
  ASSERT_EQ(records.size(), 1u);
  const auto& record = records[0];
  // The JSON form has 32 fields per record, keyed by column name starting with A70AD, each value
  // shown here as a string.
  ASSERT_EQ(record.size(), 32u);
  EXPECT_EQ(record.begin().key(), "A70AD");
  EXPECT_EQ(record["A98"], "AB");
  EXPECT_EQ(record["A2XP"], "2440454.65625");
  EXPECT_EQ(record["Num"], "1");
}

TEST_F(StoreCommandTest, DeleteRemovesTheNumberedRecord) {
  ASSERT_EQ(cli({"add", "KA"}, person()).status, 0);
  ASSERT_EQ(cli({"add", "KA"}, person()).status, 0);
  CliRun deleted = cli({"delete", "KA", "1"});
  EXPECT_EQ(deleted.status, 0) << deleted.err;
  EXPECT_EQ(deleted.out, "deleted KA 1\n");
  struct Missing {
    std::string lang, message;
  } missing[] = {
      {"ja_JP.UTF-8", "頭文字「KA」の表に行番号5の人はいません。一覧を表示して行番号を確かめてください。\n"},
      {"C.UTF-8", "there is no row 5 of the table of initial KA; list the table to check the numbers\n"},
  };
  for (const Missing& m : missing) {
    // A missing row exits with 2, prints nothing on standard output and explains in the language
    // LANG selects.
    CliRun none = cli({"delete", "KA", "5"}, "", "", m.lang);
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, m.message);
  }
  // Only the one deletion happened.
  EXPECT_EQ(nlohmann::json::parse(cli({"list", "KA", "--json"}).out).size(), 1u);
}

TEST_F(StoreCommandTest, DeleteWithTheExpectedSurnameNeverDeletesAnotherPerson) {
  DBase other;  // a second program on the same store
  other.openFile(program.storePath());
  for (int id = 1; id <= 3; ++id) other.appendRecord("KA", test::samplePerson(id));
  ASSERT_EQ(cli({"list", "KA"}).status, 0);  // the script reads P2 as row 2
  other.DataRecordDelete("KA", 1);
  other.DataListSet("KA");  // P2 is now 1, P3 is 2

  // Row 2 is now P3, so naming P2 makes the tool refuse rather than delete the wrong person.
  CliRun refused = cli({"delete", "KA", "2", "--surname", "P2"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("行番号2の人の姓は「P2」ではありません。何も変更しませんでした。"), std::string::npos)
      << refused.err;
  EXPECT_EQ(other.DataListSet("KA").size(), 2u);
  // With the current row number the surname matches and P2 is deleted, leaving P3.
  CliRun deleted = cli({"delete", "KA", "1", "--surname", "P2"});
  EXPECT_EQ(deleted.status, 0) << deleted.err;
  EXPECT_EQ(deleted.out, "deleted KA 1\n");
  StoredList left = other.DataListSet("KA");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(test::sampleId(left.cell(0, 0)), 3);
}

TEST_F(StoreCommandTest, InitCreatesTheStoreOnceAndNeverReplacesIt) {
  ProgramFolder fresh;
  // The settings name the store with a backslash path, which resolves to Tavi.db inside the
  // folder.
  fresh.writeSettings("0", "\\Tavi.db");
  CliRun created = cli({"init"}, "", fresh.str());
  ASSERT_EQ(created.status, 0) << created.err;
  // A new store has 45 tables.
  EXPECT_EQ(rawQuery(fresh.file("Tavi.db"), "SELECT count(*) FROM sqlite_schema WHERE type = 'table'")[0][0], "45");

  ASSERT_EQ(cli({"add", "KA"}, person()).status, 0);
  // A second init on the fixture's store, which now holds a record, succeeds with a message and
  // keeps the record.
  CliRun again = cli({"init"});
  EXPECT_EQ(again.status, 0);
  EXPECT_NE(again.out.find("すでにあります"), std::string::npos);
  EXPECT_EQ(rawQuery(program.storePath(), "SELECT count(*) FROM \"KA\"")[0][0], "1");
}

TEST_F(StoreCommandTest, RefusedInputAndFailuresExitWithTwoAndAMessage) {
  // Folders whose store is missing, is a folder, is a text file, or lies in a missing subfolder.
  ProgramFolder noStore, folderStore, textStore, noFolder;
  noStore.writeSettings("0", "\\Tavi.db");
  folderStore.writeSettings("0", "\\Tavi.db");
  std::filesystem::create_directory(folderStore.file("Tavi.db"));
  textStore.writeSettings("0", "\\Tavi.db");
  std::ofstream(textStore.file("Tavi.db")) << "no store\n";
  noFolder.writeSettings("0", "\\missing\\Tavi.db");
  std::string twoLinePlace = person();
  // The JSON escape \n puts a newline into the birthplace, which the tool must refuse.
  twoLinePlace.replace(twoLinePlace.find("埼玉県"), std::string("埼玉県").size(), "東京\\n都");
  struct Case {
    std::vector<std::string> args;
    std::string input, folder, message;
  };
  // A lowercase initial, month 13, full-width text, cut-off JSON, a control character, SQL text as
  // an initial and each broken folder; every one must exit 2 with the message and empty output.
  const Case cases[] = {
      {{"add", "ka"}, person(), "", "頭文字が不正です"},
      {{"add", "KA"}, person("13"), "", "データが不正です (month)"},
      {{"add", "KA"}, person("\"８月\""), "", "半角、数字"},
      {{"add", "KA"}, "{\"surname\": ", "", "JSONとして読めません"},
      {{"add", "KA"}, twoLinePlace, "", "「出身」に改行などの制御文字が含まれているため、登録できません。"},
      {{"list", "KA; DROP TABLE KA"}, "", "", "頭文字「KA; DROP TABLE KA」の表はありません"},
      {{"list", "KA"}, "", noStore.str(), "を開けません"},
      {{"init"}, "", folderStore.str(), "「" + folderStore.file("Tavi.db") + "」はフォルダなどでファイルではない"},
      {{"init"}, "", textStore.str(), "「" + textStore.file("Tavi.db") + "」はデータファイルではない"},
      {{"init"}, "", noFolder.str(), "「" + noFolder.file("missing/Tavi.db") + "」を作れません"},
  };
  for (const Case& c : cases) {
    CliRun run = cli(c.args, c.input, c.folder);
    EXPECT_EQ(run.status, 2) << c.args[0] << " " << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // No refused add reached the store.
  EXPECT_EQ(rawQuery(program.storePath(), "SELECT count(*) FROM \"KA\"")[0][0], "0");
}

TEST_F(StoreCommandTest, FailureNoCommandForeseesEndsWithAMessageAndTwo) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
  // A surname of nearly the largest input taken in, under address spaces from too small to
  // enough: wherever taking it in fails (bad_alloc), the tool still ends with a message and 2.
  // From the smallest address space the tool starts in at all, which its libraries set.
  int smallest = 8;
  // Raises the address space limit one megabyte at a time (ulimit -v counts KiB) until --version
  // runs, up to 256.
  while (smallest < 256 && std::system(("ulimit -v " + std::to_string(smallest * 1024) + "; " + shellQuoted(TAVI_CLI) +
                                        " --version >/dev/null 2>&1")
                                           .c_str()) != 0)
    ++smallest;
  bool unforeseen = false;
  // Tries seventeen limits from that smallest one upward.
  for (int megabytes = smallest; megabytes <= smallest + 16; ++megabytes) {
    // The surname is one million 'a' characters, made from /dev/zero by tr.
    std::string command = "ulimit -v " + std::to_string(megabytes * 1024) +
                          "; { printf '{\"surname\": \"'; head -c 1000000 /dev/zero | tr '\\0' a; printf '\"}'; } | " +
                          shellQuoted(TAVI_CLI) + " store add KA --program-folder " + shellQuoted(program.str()) +
                          " 2>" + scratch.file("err");
    int status = std::system(command.c_str());
    // At every limit the tool must exit by itself with 2 and write a message, never die from a
    // signal.
    ASSERT_TRUE(WIFEXITED(status)) << megabytes;
    EXPECT_EQ(WEXITSTATUS(status), 2) << megabytes;
    const std::string err = readFile(scratch.file("err"));
    EXPECT_FALSE(err.empty()) << megabytes;
    unforeseen = unforeseen || err.find("予期しないエラーのため中止しました。") != std::string::npos;
  }
  // At least one limit must reach the message for an unforeseen error.
  EXPECT_TRUE(unforeseen);
}

}  // namespace
}  // namespace tavi

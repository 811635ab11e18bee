// Runs the built tavi-cli as a shell runs it, where what it writes can go wrong: a full
// disk, a closed pipe, a FIFO, a slow reader, endless input.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/store/dbase.h"
#include "core/store/store_tables.h"
#include "program_folder.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "year_data_fixture.h"

namespace tavi {
namespace {

struct ShellRun {
  int status = -1;  // the exit status, or 128 + the signal that ended the script
  std::string out, err;
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Numeric fields are given both as strings and as numbers, so the tool reads both forms. 昭和44 with
// 8/20 matches the 1969 chart written below.
constexpr const char* kPerson =
    R"({"surname": "山田", "givenName": "花子", "era": "昭和", "year": "44", "month": 8, "day": 20,
        "hour": "15", "minute": 45, "birthplace": "埼玉県", "sex": 2, "bloodType": "3", "eldestChild": 2,
        "workSuccess": 5, "looks": "1"})";

class ToolWritesTest : public ::testing::Test {
 protected:
  ToolWritesTest() {
    program.addEmptyStore();
    test::writeYearFile(program.data(), 1969, test::sameChartDays(1969, {{8, 20}}));
    std::ofstream(scratch.file("person.json")) << kPerson;
    std::string man(kPerson);
    // pair.json's first person is this woman's copy with sex 1. The 8 is the length of "sex": 2
    // with its quotes.
    man.replace(man.find("\"sex\": 2"), 8, "\"sex\": 1");
    std::ofstream(scratch.file("pair.json")) << R"({"person1": )" << man << R"(, "person2": )" << kPerson << "}";
  }

  // The script runs in bash under a Japanese locale with $T the tool, $P its program
  // folder option and $S the scratch folder; its last status is the run's.
  ShellRun shell(const std::string& script) {
    // The head of the script sets T, P and S before the test's own lines.
    std::ofstream(scratch.file("script.sh")) << "T=" << TAVI_CLI << "\nP='--program-folder " << program.str()
                                             << "'\nS=" << scratch.str() << "\n"
                                             << script << "\n";
    // Unsetting LC_ALL and LC_MESSAGES lets LANG alone decide the language of the tool's messages.
    std::string command = "env -u LC_ALL -u LC_MESSAGES LANG=ja_JP.UTF-8 bash " + scratch.file("script.sh") + " >" +
                          scratch.file("out") + " 2>" + scratch.file("err");
    int status = std::system(command.c_str());
    ShellRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(scratch.file("out"));
    run.err = readFile(scratch.file("err"));
    return run;
  }

  // 1,024 persons under KA: far more than a pipe holds of their listing.
  void storeManyPersons() {
    DBase store;
    store.openFile(program.storePath());
    store.appendRecord("KA", test::storedWoman("山田", 1969));
    std::string columns;
    for (std::string_view column : kStoreColumnNames) columns += (columns.empty() ? "" : ", ") + std::string(column);
    for (int i = 0; i < 10; ++i)
      test::rawQuery(program.storePath(), "INSERT INTO KA (" + columns + ") SELECT " + columns + " FROM KA");
  }

  test::ProgramFolder program;
  test::TempFolder scratch;
};

// Every write to /dev/full fails for want of space. A person is added first so that list and find
// have a row to write.
TEST_F(ToolWritesTest, OutputThatCannotBeWrittenEndsWithTwoAndSaysSo) {
  ASSERT_EQ(shell("$T store add KA $P < $S/person.json").status, 0);
  for (const char* command : {"--help", "store list KA $P", "store list KA --json $P", "store find 山田 $P",
                              "chart --year 1969 --month 8 --day 20 $P", "reading $P < $S/pair.json"}) {
    ShellRun run = shell(std::string("$T ") + command + " > /dev/full");
    EXPECT_EQ(run.status, 2) << command;
    EXPECT_NE(run.err.find("標準出力に書き込めませんでした。"), std::string::npos) << command << ": " << run.err;
  }
}

TEST_F(ToolWritesTest, AReaderThatGoesAwayEndsTheToolQuietlyAndLeavesTheStoreClosed) {
  storeManyPersons();
  std::string pair = readFile(scratch.file("pair.json"));
  // The pair on one line, 300 times, as JSON lines for reading --jsonl.
  std::replace(pair.begin(), pair.end(), '\n', ' ');
  std::ofstream jsonLines(scratch.file("pairs.jsonl"));
  for (int i = 0; i < 300; ++i) jsonLines << pair << "\n";
  jsonLines.close();
  for (const char* command : {"store list KA $P", "store list KA --json $P", "reading --jsonl $P < $S/pairs.jsonl"}) {
    // head closes the pipe after one byte. PIPESTATUS[0] is the tool's status, and 141 is 128 plus
    // SIGPIPE's 13.
    ShellRun run = shell(std::string("$T ") + command + " | head -c 1 > /dev/null; echo ${PIPESTATUS[0]}");
    EXPECT_EQ(run.out, "141\n") << command;  // ended as a closed pipe ends a filter
    EXPECT_EQ(run.err, "") << command;
  }
  // No SQLite rollback journal is left beside the store.
  EXPECT_FALSE(std::filesystem::exists(program.storePath() + "-journal"));
}

// The reader blocks on the FIFO until after add, so the 1,024-row listing fills the pipe and
// waits. The add must still succeed as row 1025.
TEST_F(ToolWritesTest, AListingWaitingForItsReaderKeepsNoOtherProgramFromTheStore) {
  storeManyPersons();
  ShellRun run = shell(
      "mkfifo $S/go\n"
      "$T store list KA $P | { read -r _ < $S/go; cat > /dev/null; } &\n"
      "sleep 1\n"
      "$T store add KA $P < $S/person.json; added=$?\n"
      "echo > $S/go; wait\n"
      "exit $added");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "added KA 1025\n");
}

TEST_F(ToolWritesTest, WhatIsNoFileIsNeverReplacedAndAFullDiskLeavesTheOldFile) {
  storeManyPersons();
  // A FIFO as target, to be refused as not a regular file and left in place.
  ASSERT_EQ(::mkfifo(scratch.file("fifo").c_str(), 0600), 0);
  for (const char* command : {"report --pdf", "store backup", "store export"}) {
    for (const char* target : {"$S/fifo", "/dev/null"}) {
      ShellRun run = shell(std::string("$T ") + command + " " + target + " $P < $S/pair.json");
      EXPECT_EQ(run.status, 2) << command << " " << target;
      EXPECT_NE((run.out + run.err).find("普通のファイルではない"), std::string::npos) << run.out << run.err;
    }
    std::ofstream(scratch.file("old")) << "old";
    // No file may grow beyond 1 KB: the message still fits.
    ShellRun full = shell(std::string("ulimit -f 1; trap '' XFSZ; $T ") + command + " $S/old $P < $S/pair.json");
    EXPECT_EQ(full.status, 2) << command;
    EXPECT_NE((full.out + full.err).find(scratch.file("old")), std::string::npos) << full.out << full.err;
    // The old file keeps its content when the new one cannot be written.
    EXPECT_EQ(readFile(scratch.file("old")), "old") << command;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(scratch.file("fifo")));
  // No file with ".tmp-" in its name is left in the scratch folder.
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(ToolWritesTest, EndlessInputIsRefusedAtOnce) {
  for (const char* command : {"reading $P", "reading --jsonl $P", "report --pdf $S/x.pdf $P", "store add KA $P"}) {
    // /dev/zero never ends, so each command has to stop at its input limit.
    ShellRun run = shell(std::string("$T ") + command + " < /dev/zero");
    EXPECT_EQ(run.status, 2) << command;
    EXPECT_NE((run.out + run.err).find("入力が大きすぎます"), std::string::npos) << command << run.out << run.err;
  }
}

}  // namespace
}  // namespace tavi

// Two programs on one store at once: the built tavi-cli adds, lists and deletes
// (deleting by row number with the surname it listed there), while another
// connection, the store code the windows use, lists, adds and deletes the records
// it listed. Afterwards no record is lost or doubled, the next listing numbers
// 1..n, and the file passes SQLite's integrity check.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "core/platform/fixed_text.h"
#include "core/store/dbase.h"
#include "program_folder.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "year_data_fixture.h"

extern char** environ;

namespace tavi {
namespace {

using test::rawQuery;

constexpr int kCliRounds = 30;          // an add, a list and a delete each
constexpr int kWindowOperations = 910;  // adds, lists and deletes, at least
// A window acts at a person's pace, not in a tight loop that would keep the tool
// waiting for the file (SQLite's busy wait polls); a short pause stands for that.
constexpr auto kWindowPause = std::chrono::milliseconds(1);

// The tool's part: each round adds C<round>, lists, and deletes the first C record
// listed by its row number and surname. Reports "A name" and "D name" for what it did.
std::string cliScript(const std::string& programFolder) {
  const std::string cli = std::string("'") + TAVI_CLI + "' store ";
  const std::string folder = " --program-folder '" + programFolder + "'";
  return "for i in $(seq 1 " + std::to_string(kCliRounds) +
         "); do\n"
         "  printf '{\"surname\": \"C%d\", \"givenName\": \"花子\", \"era\": \"昭和\", \"year\": 44, \"month\": 8, "
         "\"day\": 20, \"hour\": 15, \"minute\": 45, \"birthplace\": \"埼玉県\", \"sex\": 2, \"bloodType\": 3, "
         "\"eldestChild\": 2, \"workSuccess\": 5, \"looks\": 1}' $i | " +
         cli + "add KA" + folder +
         " >/dev/null && echo \"A C$i\"\n"
         "  set -- $(" +
         cli + "list KA" + folder +
         " | awk -F'\\t' 'NR > 1 && $1 ~ /^C/ { sub(/ +$/, \"\", $1); print $32, $1; exit }')\n"
         "  [ -n \"$1\" ] && " +
         cli + "delete KA \"$1\" --surname \"$2\"" + folder +
         " >/dev/null 2>&1 && echo \"D $2\"\n"
         "done\n";
}

StoredPerson windowPerson(int id) {
  StoredPerson p = test::samplePerson(id);
  p.A70AD = fixedText("W" + std::to_string(id));
  return p;
}

std::string surnameOf(std::string_view listed) { return std::string(trimTrailingBlanks(listed)); }

TEST(TwoPrograms, ToolAndWindowStoreCodeWorkingAtOnceLoseAndDoubleNothing) {
  // In memory where there is such a folder: the file locks are the same, while a thousand
  // commits flushed to a disk would take a minute.
  if (std::filesystem::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 1);
  test::ProgramFolder program;
  program.addEmptyStore();
  test::writeYearFile(program.data(), 1969, test::sameChartDays(1969, {{8, 20}}));
  test::TempFolder scratch;
  std::ofstream(scratch.file("cli.sh")) << cliScript(program.str());

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, scratch.file("cli.out").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string shell = "/bin/sh", script = scratch.file("cli.sh");
  char* argv[] = {shell.data(), script.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, shell.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);

  // The window's part runs for as long as the tool does, and at least its share.
  std::set<std::string> expected;
  DBase window;
  window.openFile(program.storePath());
  int status = 0, operations = 0, next = 1;
  for (bool toolRunning = true; toolRunning || operations < kWindowOperations;) {
    if (toolRunning && ::waitpid(pid, &status, WNOHANG) == pid) toolRunning = false;
    window.appendRecord("KA", windowPerson(next));
    expected.insert("W" + std::to_string(next++));
    std::this_thread::sleep_for(kWindowPause);
    // Lists, then deletes the first of its own records listed every other time.
    StoredList list = window.DataListSet("KA");
    operations += 2;
    std::this_thread::sleep_for(kWindowPause);
    if (next % 2 == 0) continue;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list.cell(i, 0).starts_with("W")) continue;
      ASSERT_EQ(window.deleteListedRecord("KA", list.identity(i)), DeleteOutcome::Deleted);
      expected.erase(surnameOf(list.cell(i, 0)));
      ++operations;
      break;
    }
  }
  ASSERT_TRUE(WIFEXITED(status)) << status;

  std::ifstream reports(scratch.file("cli.out"));
  int added = 0;
  for (std::string what, name; reports >> what >> name;) {
    if (what == "A") ++added, expected.insert(name);
    if (what == "D") expected.erase(name);
  }
  EXPECT_EQ(added, kCliRounds);

  StoredList list = window.DataListSet("KA");
  std::multiset<std::string> listed;
  for (std::size_t i = 0; i < list.size(); ++i) {
    listed.insert(surnameOf(list.cell(i, 0)));
    EXPECT_EQ(list.cell(i, 31), std::to_string(i + 1));
  }
  EXPECT_EQ(listed, std::multiset<std::string>(expected.begin(), expected.end()));
  EXPECT_EQ(rawQuery(program.storePath(), "PRAGMA integrity_check"), (std::vector<std::vector<std::string>>{{"ok"}}));
}

}  // namespace
}  // namespace tavi

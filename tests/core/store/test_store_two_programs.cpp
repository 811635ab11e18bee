// Programs on one store at once: the built tavi-cli adds, lists and deletes (deleting
// by row number with the surname it listed there), while another connection, the store
// code the windows use, lists, adds and deletes the records it listed: one tool on a
// file, three on a server. Afterwards no record is lost or doubled, the next listing
// numbers 1..n, and a file passes SQLite's integrity check.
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
#include "test_store.h"
#include "year_data_fixture.h"

extern char** environ;

namespace tavi {
namespace {

constexpr int kCliRounds = 30;          // an add, a list and a delete each
constexpr int kWindowOperations = 910;  // adds, lists and deletes, at least
// A window acts at a person's pace, not in a tight loop that would keep the tool
// waiting for the file (SQLite's busy wait polls); a short pause stands for that.
constexpr auto kWindowPause = std::chrono::milliseconds(1);

// A tool's part: each round adds <prefix><round>, lists, and deletes the first record of
// its prefix listed, by its row number and surname. Reports "A name" and "D name" for what
// it did.
std::string cliScript(const std::string& programFolder, const std::string& prefix, const std::string& storeOption) {
  const std::string cli = std::string("'") + TAVI_CLI + "' store ";
  const std::string options = " --program-folder '" + programFolder + "'" + storeOption;
  return "for i in $(seq 1 " + std::to_string(kCliRounds) +
         "); do\n"
         "  printf '{\"surname\": \"" +
         prefix +
         "%d\", \"givenName\": \"花子\", \"era\": \"昭和\", \"year\": 44, \"month\": 8, "
         "\"day\": 20, \"hour\": 15, \"minute\": 45, \"birthplace\": \"埼玉県\", \"sex\": 2, \"bloodType\": 3, "
         "\"eldestChild\": 2, \"workSuccess\": 5, \"looks\": 1}' $i | " +
         cli + "add KA" + options + " >/dev/null && echo \"A " + prefix + "$i\"\n" + "  set -- $(" + cli + "list KA" +
         options + " | awk -F'\\t' 'NR > 1 && $1 ~ /^" + prefix +
         "/ { sub(/ +$/, \"\", $1); print $32, $1; exit }')\n"
         "  [ -n \"$1\" ] && " +
         cli + "delete KA \"$1\" --surname \"$2\"" + options +
         " >/dev/null 2>&1 && echo \"D $2\"\n"
         "done\n";
}

StoredPerson windowPerson(int id) {
  StoredPerson p = test::samplePerson(id);
  p.A70AD = fixedText("W" + std::to_string(id));
  return p;
}

std::string surnameOf(std::string_view listed) { return std::string(trimTrailingBlanks(listed)); }

// The tools of the prefixes and the window's store code work on the store at once; then no
// record is lost or doubled and the next listing numbers 1..n.
void workTogether(const StoreLocation& location, const std::vector<std::string>& toolPrefixes) {
  test::ProgramFolder program;  // the tools' settings and year data; the store is the one given
  program.addEmptyStore();
  test::writeYearFile(program.data(), 1969, test::sameChartDays(1969, {{8, 20}}));
  test::TempFolder scratch;
  const std::string storeOption = " --store '" + location.address + "'";
  std::vector<pid_t> tools;
  for (const std::string& prefix : toolPrefixes) {
    std::ofstream(scratch.file(prefix + ".sh")) << cliScript(program.str(), prefix, storeOption);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, scratch.file(prefix + ".out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string shell = "/bin/sh", script = scratch.file(prefix + ".sh");
    char* argv[] = {shell.data(), script.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, shell.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    tools.push_back(pid);
  }

  // The window's part runs for as long as the tools do, and at least its share.
  std::set<std::string> expected;
  DBase window;
  window.open(location);
  int operations = 0, next = 1;
  std::size_t running = tools.size();
  while (running > 0 || operations < kWindowOperations) {
    for (pid_t& pid : tools) {
      int status = 0;
      if (pid == 0 || ::waitpid(pid, &status, WNOHANG) != pid) continue;
      EXPECT_TRUE(WIFEXITED(status)) << status;
      pid = 0;
      --running;
    }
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

  for (const std::string& prefix : toolPrefixes) {
    std::ifstream reports(scratch.file(prefix + ".out"));
    int added = 0;
    for (std::string what, name; reports >> what >> name;) {
      if (what == "A") ++added, expected.insert(name);
      if (what == "D") expected.erase(name);
    }
    EXPECT_EQ(added, kCliRounds) << prefix;
  }

  StoredList list = window.DataListSet("KA");
  std::multiset<std::string> listed;
  for (std::size_t i = 0; i < list.size(); ++i) {
    listed.insert(surnameOf(list.cell(i, 0)));
    EXPECT_EQ(list.cell(i, 31), std::to_string(i + 1));
  }
  EXPECT_EQ(listed, std::multiset<std::string>(expected.begin(), expected.end()));
}

TEST(TwoPrograms, ToolAndWindowStoreCodeWorkingAtOnceLoseAndDoubleNothing) {
  // In memory where there is such a folder: the file locks are the same, while a thousand
  // commits flushed to a disk would take a minute.
  if (std::filesystem::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 1);
  auto store = test::TestStore::make(StoreEngine::File);
  workTogether(store->location(), {"C"});
  EXPECT_EQ(store->query("PRAGMA integrity_check"), (test::Rows{{"ok"}}));
}

TEST(ServerPrograms, ThreeToolsAndTheWindowStoreCodeOnOneServerStoreLoseAndDoubleNothing) {
  auto store = test::TestStore::make(StoreEngine::Server);
  workTogether(store->location(), {"C", "D", "E"});
}

}  // namespace
}  // namespace tavi

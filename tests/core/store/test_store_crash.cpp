// A writer process is killed at random moments of its work, many times over; after
// each kill the file must pass SQLite's integrity check, hold every change that
// was committed, whole records only and pairs only whole.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>

#include "core/store/dbase.h"
#include "program_folder.h"
#include "store_fixture.h"

extern char** environ;

namespace tavi {
namespace {

using test::ProgramFolder;
using test::rawQuery;
using test::sampleId;
using test::samplePerson;

struct Committed {
  int lastAppended = 0;  // ids are appended 1, 2, 3, ...
  int lastDeleted = 0;   // and deleted from the front in the same order
};

// Starts the writer, lets it work for `duration` from its first report on (so that
// every round kills it at work, however slowly it starts), kills it and reads what
// it reported as committed.
void runAndKill(const std::string& storePath, std::chrono::microseconds duration, Committed& committed) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::string writer = STORE_CRASH_WRITER;
  char* argv[] = {writer.data(), const_cast<char*>(storePath.c_str()), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, writer.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);

  std::string output;
  char buffer[4096];
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);  // for the first report
  while (std::chrono::steady_clock::now() < deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
    ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    if (output.empty()) deadline = std::chrono::steady_clock::now() + duration;
    output.append(buffer, static_cast<std::size_t>(n));
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

  std::istringstream lines(output);
  char operation;
  int id;
  while (lines >> operation >> id) (operation == 'A' ? committed.lastAppended : committed.lastDeleted) = id;
}

TEST(StoreCrash, KilledWriterLeavesAConsistentStoreWithEveryCommittedChange) {
  ProgramFolder program;
  const std::string storePath = program.addEmptyStore();
  Committed committed;
  std::mt19937 random(4);
  std::uniform_int_distribution<int> microseconds(0, 40000);
  constexpr int kKills = 60;
  for (int round = 0; round < kKills; ++round) {
    runAndKill(storePath, std::chrono::microseconds(microseconds(random)), committed);
    if (HasFatalFailure()) return;
    ASSERT_EQ(rawQuery(storePath, "PRAGMA integrity_check"), (std::vector<std::vector<std::string>>{{"ok"}}))
        << "round " << round;

    DBase store;
    store.openFile(storePath);
    StoredList list = store.DataListSet("KA");
    int first = list.empty() ? committed.lastDeleted + 1 : sampleId(list.cell(0, 0));
    int last = list.empty() ? committed.lastDeleted : sampleId(list.cell(list.size() - 1, 0));
    // One change may have been committed in the moment between its commit and its report.
    int unreported = (last - committed.lastAppended) + (first - 1 - committed.lastDeleted);
    ASSERT_TRUE(last >= committed.lastAppended && first - 1 >= committed.lastDeleted && unreported <= 1)
        << "round " << round << ": records " << first << ".." << last << ", reported appends up to "
        << committed.lastAppended << " and deletes up to " << committed.lastDeleted;
    ASSERT_EQ(static_cast<int>(list.size()), last - first + 1) << "round " << round;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const ListedRecord record = list[i];
      int id = first + static_cast<int>(i);
      ASSERT_EQ(sampleId(record[0]), id) << "round " << round;
      StoredPerson expected = samplePerson(id);
      EXPECT_EQ(record[1], expected.A75D);
      EXPECT_EQ(record[2], std::to_string(static_cast<int>(expected.A2P)));
      EXPECT_EQ(record[30], "-30286");
      EXPECT_EQ(record[31], std::to_string(i + 1));
    }
    // Every pair whole: "SA" holds the ids 1..last, never one "KA" lacks nor one more.
    StoredList pairs = store.DataListSet("SA");
    ASSERT_EQ(static_cast<int>(pairs.size()), last) << "round " << round;
    if (last > 0) {
      ASSERT_EQ(sampleId(pairs.cell(pairs.size() - 1, 0)), last) << "round " << round;
    }
    committed.lastAppended = last;
    committed.lastDeleted = first - 1;
  }
}

}  // namespace
}  // namespace tavi

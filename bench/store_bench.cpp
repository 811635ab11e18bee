// The pair store with 100,000 records in one table: listing (renumber + every
// column of every record), `tavi-cli store list` with and without --json, one
// durable append, delete + relist; and the same listing work done by the sqlite3
// command-line tool on the same file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench_store_fixture.h"
#include "child_process.h"
#include "cli/store_command.h"
#include "core/store/dbase.h"
#include "core/store/stored_chart_row.h"
#include "dropped_output.h"
#include "sqlite3_tool.h"

namespace {

using tavi::bench::BenchStore;
using tavi::bench::childPeakBytes;
using tavi::bench::DroppedOutput;
using tavi::bench::kDeleteFirstAndListSql;
using tavi::bench::kListSql;
using tavi::bench::kRecords;
using tavi::bench::sqlite3Tool;
using tavi::bench::statusBytes;
using tavi::bench::storeWith;

tavi::StoredPerson benchPerson() {
  tavi::StoredPerson p;
  p.A70AD = "山田太郎                  ";
  p.A75D = "花子                  ";
  p.A2P = 1969;
  p.A3P = 8;
  p.A4P = 20;
  p.A5P = 15;
  p.A20P = 45;
  p.A98 = "3";
  p.A97 = 4;
  p.AS74D = "埼玉県                 ";
  p.AA10 = 5;
  p.AA9 = 2;
  p.AS1D = 2;
  p.A71FD = "8";
  p.A71A2 = 4;
  p.A71A3 = 5;
  p.A2XP = tavi::birthDayValue(1969, 8, 20, 15, 45);
  p.A71AD = "Z5";
  for (std::string* s :
       {&p.A78AD, &p.A3FD, &p.A73AD, &p.A73BD, &p.A1HD, &p.A1AD, &p.A1BD, &p.A1DD, &p.A90AD, &p.A2ED, &p.A2FD, &p.A2GD})
    *s = "X";
  p.AA8 = -30286;
  return p;
}

void BM_List(benchmark::State& state) {
  BenchStore& bench = storeWith(kRecords);
  tavi::DBase store;
  store.openFile(bench.path());
  for (auto _ : state) benchmark::DoNotOptimize(store.DataListSet("KA"));
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_List)->Unit(benchmark::kMillisecond);

// The command as `tavi-cli store list KA [--json]` runs it. The counters: how far the
// peak resident set rose over the run (VmHWM, reset to the resident set once the
// earlier benchmarks' free memory went back to the system) and SQLite's part of it,
// mostly its page cache.
void BM_ListCommand(benchmark::State& state, bool json) {
  const int records = static_cast<int>(state.range(0));
  BenchStore& bench = storeWith(records);
  std::vector<std::string> args = {"list", "KA", "--program-folder", bench.folder()};
  if (json) args.push_back("--json");
  DroppedOutput dropped;
  std::ostream out(&dropped);
  std::istringstream in;
  std::ostringstream err;
  const tavi::Environment noEnvironment = [](std::string_view) { return std::optional<std::string>(); };
  ::malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const int64_t residentBefore = statusBytes("VmHWM:");
  sqlite3_int64 sqliteBefore = 0, sqlitePeak = 0;
  sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &sqliteBefore, &sqlitePeak, 1);
  for (auto _ : state)
    if (tavi::cli::runStoreCommand(args, in, out, err, noEnvironment) != 0) state.SkipWithError(err.str().c_str());
  sqlite3_int64 sqliteNow = 0;
  sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &sqliteNow, &sqlitePeak, 0);
  using benchmark::Counter;
  state.counters["peak_rss_growth"] =
      Counter(static_cast<double>(statusBytes("VmHWM:") - residentBefore), Counter::kDefaults, Counter::kIs1024);
  state.counters["sqlite_peak"] =
      Counter(static_cast<double>(sqlitePeak - sqliteBefore), Counter::kDefaults, Counter::kIs1024);
  state.SetBytesProcessed(dropped.bytes);
  state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK_CAPTURE(BM_ListCommand, json, true)->Arg(kRecords / 4)->Arg(kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListCommand, table, false)->Arg(kRecords)->Unit(benchmark::kMillisecond);

void BM_ListAfterNumbersScrambled(benchmark::State& state) {
  BenchStore& bench = storeWith(kRecords);
  tavi::DBase store;
  store.openFile(bench.path());
  for (auto _ : state) {
    state.PauseTiming();
    bench.execute("UPDATE \"KA\" SET Num = 0");
    state.ResumeTiming();
    benchmark::DoNotOptimize(store.DataListSet("KA"));
  }
}
BENCHMARK(BM_ListAfterNumbersScrambled)->Unit(benchmark::kMillisecond);

void BM_AppendDurable(benchmark::State& state) {
  BenchStore& bench = storeWith(kRecords);
  tavi::DBase store;
  store.openFile(bench.path());
  const tavi::StoredPerson person = benchPerson();
  for (auto _ : state) benchmark::DoNotOptimize(store.appendRecord("KA", person));
}
BENCHMARK(BM_AppendDurable)->Unit(benchmark::kMillisecond);

// Deleting the first record makes the relisting renumber every other one.
void BM_DeleteFirstAndRelist(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  BenchStore& bench = storeWith(records);
  tavi::DBase store;
  store.openFile(bench.path());
  store.DataListSet("KA");
  for (auto _ : state) {
    store.DataRecordDelete("KA", 1);
    benchmark::DoNotOptimize(store.DataListSet("KA"));
  }
  state.SetComplexityN(records);
}
BENCHMARK(BM_DeleteFirstAndRelist)
    ->Arg(kRecords / 4)
    ->Arg(kRecords / 2)
    ->Arg(kRecords)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_Sqlite3ToolList(benchmark::State& state) {
  BenchStore& bench = storeWith(kRecords);
  sqlite3Tool(state, bench.path(), kListSql);
}
BENCHMARK(BM_Sqlite3ToolList)->Unit(benchmark::kMillisecond);

// `tavi-cli store list KA --json` and the sqlite3 tool's `-json` listing of the same
// renumbered table, each as a whole process with its output to /dev/null; the counter is
// the process's peak resident set.
void BM_ListProcess(benchmark::State& state, bool sqlite3Tool) {
  BenchStore& bench = storeWith(kRecords);
  if (std::system("command -v sqlite3 >/dev/null && test -x /usr/bin/time") != 0) {
    state.SkipWithError("the sqlite3 tool or GNU time is not installed");
    return;
  }
  std::vector<std::string> words = {TAVI_CLI, "store", "list", "KA", "--json", "--program-folder", bench.folder()};
  if (sqlite3Tool) words = {"sqlite3", "-json", "-cmd", kListSql, bench.path(), ".quit"};
  int64_t peak = 0;
  for (auto _ : state) {
    int64_t bytes = childPeakBytes(words);
    if (bytes < 0) state.SkipWithError("the listing failed");
    peak = std::max(peak, bytes);
  }
  state.counters["peak_rss"] =
      benchmark::Counter(static_cast<double>(peak), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK_CAPTURE(BM_ListProcess, tavi_cli, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ListProcess, sqlite3_tool, true)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sqlite3ToolDeleteFirstAndRelist(benchmark::State& state) {
  BenchStore& bench = storeWith(kRecords);
  sqlite3Tool(state, bench.path(), kDeleteFirstAndListSql);
}
BENCHMARK(BM_Sqlite3ToolDeleteFirstAndRelist)->Unit(benchmark::kMillisecond);

}  // namespace

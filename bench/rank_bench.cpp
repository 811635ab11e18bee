// 相性ランキング of one person against 100,000 stored persons spread over every initial:
// `tavi-cli rank` as a whole process (its peak memory as a counter) beside the sqlite3 tool
// selecting the same columns from every table, and the ranking in the core alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_store_fixture.h"
#include "child_process.h"
#include "core/ranking/ranking.h"
#include "core/store/dbase.h"

namespace {

using tavi::bench::BenchTables;
using tavi::bench::kRecords;
using tavi::bench::storeWith;

// Every table's columns a ranking reads, as the sqlite3 tool selects them.
std::string selectAllSql() {
  std::string sql;
  for (std::string_view table : tavi::kStoreTableNames) {
    sql += sql.empty() ? "" : " UNION ALL ";
    sql +=
        "SELECT A70AD, A75D, A2P, A3P, A4P, A5P, A20P, A98, A97, AS74D, AA10, AA9, AS1D, A71AD, A78AD, A3FD, Num "
        "FROM \"" +
        std::string(table) + "\"";
  }
  return sql + ";";
}

void BM_RankProcess(benchmark::State& state, bool sqlite3Tool) {
  auto& bench = storeWith(kRecords, BenchTables::AllInitials);
  if (std::system("command -v sqlite3 >/dev/null && test -x /usr/bin/time") != 0) {
    state.SkipWithError("the sqlite3 tool or GNU time is not installed");
    return;
  }
  std::vector<std::string> words = {TAVI_CLI, "rank", "KA", "1", "--program-folder", bench.folder()};
  if (sqlite3Tool) words = {"sqlite3", bench.path(), selectAllSql()};
  int64_t peak = 0;
  for (auto _ : state) {
    int64_t bytes = tavi::bench::childPeakBytes(words);
    if (bytes < 0) state.SkipWithError("the ranking failed");
    peak = std::max(peak, bytes);
  }
  state.counters["peak_rss"] =
      benchmark::Counter(static_cast<double>(peak), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK_CAPTURE(BM_RankProcess, tavi_cli, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RankProcess, sqlite3_tool, true)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RankInCore(benchmark::State& state) {
  auto& bench = storeWith(kRecords, BenchTables::AllInitials);
  tavi::DBase store;
  store.openFile(bench.path());
  const tavi::StoredList listed = store.DataListSet("KA");
  const auto person = std::get<tavi::StoredRecord>(*store.readListedRecord("KA", listed.identity(0)));
  for (auto _ : state) benchmark::DoNotOptimize(tavi::rankAgainstStore(store, person, {}));
}
BENCHMARK(BM_RankInCore)->Unit(benchmark::kMillisecond);

}  // namespace

// The store on a PostgreSQL server (a throw-away cluster of the bench's own, on a local
// socket), each measure beside its reference in the same run: `tavi-cli store list --json`
// of 100,000 persons beside psql selecting the same table; 10,000 appends by each of three
// clients at once beside one client appending 30,000; a ranking of 100,000 persons on the
// server beside the same on the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench_store_fixture.h"
#include "child_process.h"
#include "core/ranking/ranking.h"
#include "core/store/dbase.h"
#include "core/store/store_tables.h"
#include "store_fixture.h"
#include "test_store.h"

namespace {

using tavi::StoreEngine;
using tavi::bench::BenchStore;
using tavi::bench::BenchTables;
using tavi::bench::kRecords;

// The cluster, started on first use and stopped when the program ends.
class BenchServer {
 public:
  BenchServer() {
    if (std::system(command("start").c_str()) != 0) return;
    std::ifstream(kUrlFile) >> url_;
  }
  ~BenchServer() {
    if (std::system(command("stop").c_str()) != 0) std::fputs("the PostgreSQL cluster did not stop\n", stderr);
  }

  const std::string& url() const { return url_; }

  // A schema of its own, made current by the returned address: the tables, holding
  // `records` rows as a bench store file holds them when asked.
  std::string schema(const std::string& name, int records, BenchTables tables) const {
    std::string sql =
        "DROP SCHEMA IF EXISTS " + name + " CASCADE; CREATE SCHEMA " + name + "; SET search_path = " + name + ";";
    for (std::size_t t = 0; t < tavi::kStoreTableNames.size(); ++t) {
      const std::string_view table = tavi::kStoreTableNames[t];
      sql += tavi::createTableSql(table, StoreEngine::Server) + ";";
      if (records == 0) continue;
      if (tables == BenchTables::OnlyKA && table == "KA")
        sql += BenchStore::insertSql("KA", records, "true", true) + ";";
      if (tables == BenchTables::AllInitials)
        sql += BenchStore::insertSql(table, records, "i % 45 = " + std::to_string(t), true) + ";";
    }
    tavi::test::serverQuery(url_, "SET client_min_messages = warning;" + sql + "ANALYZE;");
    return url_ + "&options=-csearch_path%3D" + name;
  }

 private:
  static constexpr const char* kUrlFile = "/tmp/tavi-bench-postgresql.url";
  static std::string command(const char* action) {
    return std::string(TAVI_POSTGRESQL_CLUSTER) + " " + action + " " + kUrlFile + " >/dev/null";
  }
  std::string url_;
};

const BenchServer& server() {
  static BenchServer cluster;
  return cluster;
}

bool serverMissing(benchmark::State& state) {
  if (!server().url().empty()) return false;
  state.SkipWithError("the PostgreSQL cluster did not start (scripts/install-deps.sh installs the server)");
  return true;
}

constexpr const char* kListSql =
    "SELECT A70AD, A75D, A2P, A3P, A4P, A5P, A20P, A98, A97, AS74D, AA10, AA9, AS1D, A71FD, A71A2, A71A3, A2XP, "
    "A71AD, A78AD, A3FD, A73AD, A73BD, A1HD, A1AD, A1BD, A1DD, A90AD, A2ED, A2FD, A2GD, AA8, Num, Seq "
    "FROM \"KA\" ORDER BY Seq";

// `tavi-cli store list KA --json` of the server store as a whole process, or psql selecting
// the same columns, unaligned, each with its output to /dev/null; the counter is the
// process's peak resident set.
void BM_ServerListProcess(benchmark::State& state, bool psql) {
  if (serverMissing(state)) return;
  static const std::string store = server().schema("list", kRecords, BenchTables::OnlyKA);
  tavi::test::ProgramFolder program;
  program.addEmptyStore();
  std::vector<std::string> words = {TAVI_CLI,           "store",      "list", "KA", "--json", "--store", store,
                                    "--program-folder", program.str()};
  if (psql) words = {"psql", "-X", "-q", "-A", "-t", "-d", store, "-c", kListSql};
  int64_t peak = 0;
  for (auto _ : state) {
    const int64_t bytes = tavi::bench::childPeakBytes(words);
    if (bytes < 0) state.SkipWithError("the listing failed");
    peak = std::max(peak, bytes);
  }
  state.counters["peak_rss"] =
      benchmark::Counter(static_cast<double>(peak), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK_CAPTURE(BM_ServerListProcess, tavi_cli, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ServerListProcess, psql, true)->Unit(benchmark::kMillisecond)->UseRealTime();

// 30,000 appends to an empty server store: by `clients` connections at once, each its share.
void BM_ServerAppends(benchmark::State& state) {
  if (serverMissing(state)) return;
  const int clients = static_cast<int>(state.range(0));
  constexpr int kAppends = 30000;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string store = server().schema("appends" + std::to_string(round++), 0, BenchTables::OnlyKA);
    state.ResumeTiming();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
      threads.emplace_back([&store, c, clients] {
        tavi::DBase client;
        client.open({StoreEngine::Server, store});
        for (int i = 0; i < kAppends / clients; ++i)
          client.appendRecord("KA", tavi::test::samplePerson(c * 100000 + i));
      });
    for (std::thread& thread : threads) thread.join();
  }
  state.counters["appends"] = kAppends;
}
BENCHMARK(BM_ServerAppends)->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One person ranked against 100,000 persons over every table, from the server or the file.
void BM_Rank(benchmark::State& state, StoreEngine engine) {
  if (engine == StoreEngine::Server && serverMissing(state)) return;
  tavi::DBase store;
  if (engine == StoreEngine::Server) {
    static const std::string onServer = server().schema("rank", kRecords, BenchTables::AllInitials);
    store.open({engine, onServer});
  } else {
    store.open({engine, tavi::bench::storeWith(kRecords, BenchTables::AllInitials).path()});
  }
  const tavi::StoredList listed = store.DataListSet("KA");
  const auto person = std::get<tavi::StoredRecord>(*store.readListedRecord("KA", listed.identity(0)));
  for (auto _ : state) benchmark::DoNotOptimize(tavi::rankAgainstStore(store, person, {}));
}
BENCHMARK_CAPTURE(BM_Rank, file, StoreEngine::File)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rank, server, StoreEngine::Server)->Unit(benchmark::kMillisecond);

}  // namespace

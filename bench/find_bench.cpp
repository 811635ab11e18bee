// Finding persons over every initial: 100,000 persons spread over the 45 tables,
// searched by a part of the surname, by findPersons and by `tavi-cli store find`,
// against the sqlite3 command-line tool's LIKE over the same tables on the same file.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "bench_store_fixture.h"
#include "cli/store_command.h"
#include "core/store/dbase.h"
#include "core/store/store_tables.h"
#include "dropped_output.h"
#include "sqlite3_tool.h"

namespace {

using tavi::bench::kRecords;

// The bench store with its persons dealt out from "KA" over every table by Seq.
struct SpreadStore : tavi::bench::BenchStore {
  SpreadStore() : BenchStore(kRecords) {
    const std::string tables = std::to_string(tavi::kStoreTableCount);
    std::string sql = "BEGIN;\n";
    for (std::size_t t = 0; t < tavi::kStoreTableCount; ++t) {
      if (tavi::kStoreTableNames[t] == "KA") continue;
      const std::string dealt = " WHERE Seq % " + tables + " = " + std::to_string(t) + ";\n";
      sql += "INSERT INTO " + tavi::quotedTableName(tavi::kStoreTableNames[t]) + " SELECT * FROM \"KA\"" + dealt +
             "DELETE FROM \"KA\"" + dealt;
    }
    execute(sql + "COMMIT;\n");
  }
};

SpreadStore& spreadStore() {
  static SpreadStore store;
  return store;
}

// Searched for: "田77" is in about one surname in 90 ("山田" and the person's number),
// "山田" in every one.
void BM_FindPersons(benchmark::State& state, const char* wanted) {
  tavi::DBase store;
  store.openFile(spreadStore().path());
  std::size_t found = 0;
  for (auto _ : state) found = store.findPersons(wanted).size();
  state.counters["found"] = static_cast<double>(found);
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK_CAPTURE(BM_FindPersons, some, "田77")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPersons, everyone, "山田")->Unit(benchmark::kMillisecond);

// The search as `tavi-cli store find TEXT` runs it, writing each person as it is read.
void BM_FindCommand(benchmark::State& state, const char* wanted) {
  const std::vector<std::string> args = {"find", wanted, "--program-folder", spreadStore().folder()};
  tavi::bench::DroppedOutput dropped;
  std::ostream out(&dropped);
  std::istringstream in;
  std::ostringstream err;
  const tavi::Environment noEnvironment = [](std::string_view) { return std::optional<std::string>(); };
  for (auto _ : state)
    if (tavi::cli::runStoreCommand(args, in, out, err, noEnvironment) != 0) state.SkipWithError(err.str().c_str());
  state.SetBytesProcessed(dropped.bytes);
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK_CAPTURE(BM_FindCommand, some, "田77")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindCommand, everyone, "山田")->Unit(benchmark::kMillisecond);

// The same search by the sqlite3 tool: every column of the rows whose surname or given
// name is LIKE the text, table after table, in one read transaction.
void BM_Sqlite3ToolFind(benchmark::State& state, const char* wanted) {
  std::string sql = "BEGIN;\n";
  for (std::string_view name : tavi::kStoreTableNames)
    sql +=
        "SELECT A70AD, A75D, A2P, A3P, A4P, A5P, A20P, A98, A97, AS74D, AA10, AA9, AS1D, A71FD, A71A2, A71A3, "
        "A2XP, A71AD, A78AD, A3FD, A73AD, A73BD, A1HD, A1AD, A1BD, A1DD, A90AD, A2ED, A2FD, A2GD, AA8, Num, Seq "
        "FROM " +
        tavi::quotedTableName(name) + " WHERE A70AD LIKE '%" + wanted + "%' OR A75D LIKE '%" + wanted +
        "%' ORDER BY Seq;\n";
  tavi::bench::sqlite3Tool(state, spreadStore().path(), sql + "COMMIT;\n");
}
BENCHMARK_CAPTURE(BM_Sqlite3ToolFind, some, "田77")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sqlite3ToolFind, everyone, "山田")->Unit(benchmark::kMillisecond);

}  // namespace

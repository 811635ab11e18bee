#pragma once
// The sqlite3 command-line tool doing the store's work on a bench store, for comparison:
// the same SQL in one transaction, its output discarded.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tavi::bench {

// Runs the SQL through the sqlite3 tool once per iteration.
inline void sqlite3Tool(benchmark::State& state, const std::string& dbPath, const std::string& sql) {
  if (std::system("command -v sqlite3 >/dev/null") != 0) {
    state.SkipWithError("the sqlite3 tool is not installed");
    return;
  }
  const std::string script = dbPath + ".sql";
  std::ofstream(script) << sql;
  const std::string command = "sqlite3 " + dbPath + " <" + script + " >/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("sqlite3 failed");
  std::filesystem::remove(script);
}

inline const std::string kRenumberSql =
    "UPDATE \"KA\" SET Num = numbered.n FROM (SELECT Seq, row_number() OVER (ORDER BY Seq) AS n FROM \"KA\") AS "
    "numbered WHERE \"KA\".Seq = numbered.Seq AND \"KA\".Num IS NOT numbered.n;\n";
inline const std::string kSelectSql =
    "SELECT A70AD, A75D, A2P, A3P, A4P, A5P, A20P, A98, A97, AS74D, AA10, AA9, AS1D, A71FD, A71A2, A71A3, A2XP, "
    "A71AD, A78AD, A3FD, A73AD, A73BD, A1HD, A1AD, A1BD, A1DD, A90AD, A2ED, A2FD, A2GD, AA8, Num FROM \"KA\" ORDER "
    "BY Seq;\n";

// A listing: renumber, then every column of every record.
inline const std::string kListSql = "BEGIN IMMEDIATE;\n" + kRenumberSql + kSelectSql + "COMMIT;\n";

// "②" on the first row: delete it, then list again.
inline const std::string kDeleteFirstAndListSql =
    "BEGIN IMMEDIATE;\nDELETE FROM \"KA\" WHERE Seq = (SELECT Seq FROM \"KA\" WHERE Num = 1 ORDER BY Seq "
    "LIMIT 1);\nCOMMIT;\n" +
    kListSql;

// A field of /proc/self/status in bytes ("VmRSS:", "VmHWM:"); 0 when missing.
inline int64_t statusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string name; status >> name;) {
    int64_t kilobytes = 0;
    if (name == field && status >> kilobytes) return kilobytes * 1024;
  }
  return 0;
}

}  // namespace tavi::bench

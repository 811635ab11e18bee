#pragma once
// The store the benchmarks work on: a temporary program folder with "Tavi.ini" and a
// store whose table "KA" holds as many records as asked, made once per size.
#include <sqlite3.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/store/store_tables.h"
#include "program_folder.h"

namespace tavi::bench {

inline constexpr int kRecords = 100000;

// Where a bench store's records go: all into "KA", or spread over every table in turn.
enum class BenchTables { OnlyKA, AllInitials };

// A store file in a temporary program folder whose table "KA" (or every table, record i in
// table i mod 45) holds `records` rows like those a reading writes (Japanese names padded to
// 20, chart codes, day values; sexes alternating).
class BenchStore {
 public:
  explicit BenchStore(int records, BenchTables tables = BenchTables::OnlyKA) {
    program_.addEmptyStore();
    if (tables == BenchTables::OnlyKA) {
      execute(insertSql("KA", records, "1"));
      return;
    }
    for (std::size_t t = 0; t < tavi::kStoreTableNames.size(); ++t)
      execute(insertSql(tavi::kStoreTableNames[t], records, "i % 45 = " + std::to_string(t)));
  }

  std::string folder() const { return program_.str(); }
  std::string path() const { return program_.storePath(); }

  // Records 1..records for which `where` holds, into the table; with their Seq 1..n for a
  // server, whose key column takes no number of its own.
  static std::string insertSql(std::string_view table, int records, const std::string& where, bool withSeq = false) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(records) +
           ") INSERT INTO \"" + std::string(table) + "\" (" + (withSeq ? "Seq, " : "") +
           "A70AD, A75D, A2P, A3P, A4P, A5P, A20P, A98, A97, AS74D, AA10, AA9, AS1D, A71FD, "
           "A71A2, A71A3, A2XP, A71AD, A78AD, A3FD, A73AD, A73BD, A1HD, A1AD, A1BD, A1DD, A90AD, A2ED, A2FD, A2GD, "
           "AA8, Num) SELECT " +
           (withSeq ? "row_number() OVER (ORDER BY i), " : "") +
           "substr('山田' || i || '                    ', 1, 20), "
           "substr('花子' || (i % 977) || '                    ', 1, 20), 1900 + i % 200, 1 + i % 12, 1 + i % 28, "
           "i % 24, i % 60, CAST(1 + i % 4 AS TEXT), 1 + i % 5, '埼玉県                 ', 1 + i % 5, 1 + i % 2, "
           "1 + i % 2, CAST(1 + i % 30 AS TEXT), i % 24, i % 60, 2378497 + i % 109500 + (i % 1440) / 1440.0, "
           "'Z' || (1 + i % 9), CAST(1 + i % 12 AS TEXT), 'D', '子', '丑', '1H', '1A', '1B', ' ', '9A', '甲', ' ', "
           "'C', -30286, row_number() OVER (ORDER BY i) FROM n WHERE " +
           where;
  }

  void execute(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open(path().c_str(), &db);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(message);
  }

 private:
  tavi::test::ProgramFolder program_;
};

// The store of that many records, made on first use and kept for the process.
inline BenchStore& storeWith(int records, BenchTables tables = BenchTables::OnlyKA) {
  static std::map<std::pair<int, BenchTables>, std::unique_ptr<BenchStore>> stores;
  auto& store = stores[{records, tables}];
  if (!store) store = std::make_unique<BenchStore>(records, tables);
  return *store;
}

}  // namespace tavi::bench

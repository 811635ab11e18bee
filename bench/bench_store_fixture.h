#pragma once
// The store the benchmarks work on: a temporary program folder with "Tavi.ini" and a
// store whose table "KA" holds as many records as asked, made once per size.
#include <sqlite3.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "program_folder.h"

namespace tavi::bench {

inline constexpr int kRecords = 100000;

// A store file in a temporary program folder whose table "KA" holds `records` rows
// like those a reading writes (Japanese names padded to 20, chart codes, day values).
class BenchStore {
 public:
  explicit BenchStore(int records) {
    program_.addEmptyStore();
    execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(records) +
            ") INSERT INTO \"KA\" (A70AD, A75D, A2P, A3P, A4P, A5P, A20P, A98, A97, AS74D, AA10, AA9, AS1D, A71FD, "
            "A71A2, A71A3, A2XP, A71AD, A78AD, A3FD, A73AD, A73BD, A1HD, A1AD, A1BD, A1DD, A90AD, A2ED, A2FD, A2GD, "
            "AA8, Num) SELECT substr('山田' || i || '                    ', 1, 20), "
            "substr('花子' || (i % 977) || '                    ', 1, 20), 1900 + i % 200, 1 + i % 12, 1 + i % 28, "
            "i % 24, i % 60, CAST(1 + i % 4 AS TEXT), 1 + i % 5, '埼玉県                 ', 1 + i % 5, 1 + i % 2, "
            "1 + i % 2, CAST(1 + i % 30 AS TEXT), i % 24, i % 60, 2378497 + i % 109500 + (i % 1440) / 1440.0, "
            "'Z' || (1 + i % 9), CAST(1 + i % 12 AS TEXT), 'D', '子', '丑', '1H', '1A', '1B', ' ', '9A', '甲', ' ', "
            "'C', -30286, i FROM n");
  }

  std::string folder() const { return program_.str(); }
  std::string path() const { return program_.storePath(); }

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
inline BenchStore& storeWith(int records) {
  static std::map<int, std::unique_ptr<BenchStore>> stores;
  auto& store = stores[records];
  if (!store) store = std::make_unique<BenchStore>(records);
  return *store;
}

}  // namespace tavi::bench

// A store whose schema the input chooses: tables named as initials or otherwise, each
// defined as the program defines it with some columns dropped, renamed, retyped or
// constrained, another key, indexes, SQLite's statistics table, and a few rows. The program opens it as its store
// and lists, searches, appends, updates and deletes in it, and restore checks it. A
// StoreError is an answer; a crash, undefined behaviour or a hang is a fault.
#include <sqlite3.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/store_output.h"
#include "core/store/dbase.h"
#include "core/store/store_check.h"
#include "core/store/store_error.h"
#include "fuzz_support.h"

namespace {

using tavi::fuzz::InputBytes;

constexpr const char* kForeignNames[] = {"Other", "ka", "KA ", "KA\"", "Seq", "A;B", "", "WO2"};
constexpr const char* kTypes[] = {"", "TEXT", "INTEGER", "REAL", "BLOB", "NUMERIC", "ANY", "INTEGER PRIMARY KEY"};
constexpr const char* kDefaults[] = {"0", "'x'", "NULL", "2147483648", "1e999", "X'00'", "-9223372036854775808"};

const std::string& storePath() {
  static const std::string path = (tavi::fuzz::programFolder() / "Tavi.db").string();
  return path;
}

std::string sqlName(std::string_view name) {
  std::string text = "\"";
  for (char c : name) text += c == '"' ? std::string("\"\"") : std::string(1, c);
  return text + "\"";
}

struct Column {
  std::string name;
  std::string type;
  std::string constraint;
  tavi::fuzz::RawValue usual;
};

// Seq and the 32 columns as the program creates them, and one column of no use.
std::vector<Column> makeProgramColumns() {
  std::vector<Column> columns{{"Seq", "INTEGER PRIMARY KEY", "", std::monostate{}}};
  const std::string definition = tavi::createTableSql("A");
  const auto values = tavi::fuzz::storedValues(tavi::fuzz::samplePerson(), 1);
  for (std::size_t i = 0; i < tavi::kStoreColumnCount; ++i) {
    const std::string name(tavi::kStoreColumnNames[i]);
    const std::size_t at = definition.find(", " + name + " ") + name.size() + 3;
    columns.push_back({name, definition.substr(at, definition.find_first_of(",)", at) - at), "", values[i]});
  }
  columns.push_back({"Extra", "TEXT", "", std::string("x")});
  return columns;
}

const std::vector<Column>& programColumns() {
  static const std::vector<Column> columns = makeProgramColumns();
  return columns;
}

// One table as the input changes it; the columns left in it are returned.
std::vector<Column> createTable(sqlite3* db, InputBytes& in, const std::string& name) {
  std::vector<Column> columns = programColumns();
  std::vector<bool> present(columns.size(), true);
  present.back() = false;
  const uint8_t shape = in.take();
  for (std::size_t changes = in.take() % 8; changes > 0; --changes) {
    const std::size_t at = in.take() % columns.size();
    Column& column = columns[at];
    switch (in.take() % 8) {
      case 0: present[at] = !present[at]; break;
      case 1: column.name += "X"; break;
      case 2:
        for (char& c : column.name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        break;
      case 3: column.type = kTypes[in.take() % std::size(kTypes)]; break;
      case 4: column.constraint += " NOT NULL"; break;
      case 5: column.constraint += " UNIQUE"; break;
      case 6: column.constraint += std::string(" DEFAULT ") + kDefaults[in.take() % std::size(kDefaults)]; break;
      default: column.constraint += " CHECK (typeof(" + sqlName(column.name) + ") = 'text')";
    }
  }
  std::string sql = "CREATE TABLE " + sqlName(name) + " (";
  bool first = true;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (!present[i]) continue;
    // Unquoted, as the program writes them: a table left alone is defined as the program's.
    sql += (first ? "" : ", ") + columns[i].name + " " + columns[i].type + columns[i].constraint;
    first = false;
  }
  sql += ")";
  if (shape & 1) sql += " WITHOUT ROWID";
  if (first || sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return {};
  if (shape & 2)
    sqlite3_exec(db, ("CREATE UNIQUE INDEX " + sqlName(name + "_num") + " ON " + sqlName(name) + " (Num)").c_str(),
                 nullptr, nullptr, nullptr);
  if (shape & 4)
    sqlite3_exec(db, ("CREATE INDEX " + sqlName(name + "_name") + " ON " + sqlName(name) + " (A70AD)").c_str(), nullptr,
                 nullptr, nullptr);

  if (shape & 8) sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr);  // adds sqlite_stat1

  std::vector<Column> kept;
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (present[i]) kept.push_back(columns[i]);
  return kept;
}

// Rows of values the input chooses (the program's own ones by default); a row SQLite
// refuses is left out.
void addRows(sqlite3* db, InputBytes& in, const std::string& name, const std::vector<Column>& columns) {
  std::string sql = "INSERT INTO " + sqlName(name) + " (";
  for (std::size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + sqlName(columns[i].name);
  sql += ") VALUES (";
  for (std::size_t i = 0; i < columns.size(); ++i) sql += (i ? ", ?" : "?") + std::to_string(i + 1);
  sql += ")";
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK) return;
  for (std::size_t rows = in.take() % 4; rows > 0; --rows) {
    for (std::size_t i = 0; i < columns.size(); ++i)
      tavi::fuzz::bindInputValue(in, insert, static_cast<int>(i + 1), columns[i].usual);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
}

// Builds the file anew; returns the initial the operations work on.
std::string buildStore(InputBytes& in) {
  std::error_code ec;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(storePath() + suffix, ec);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(storePath().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    __builtin_trap();
  std::string initial = "KA";
  for (std::size_t tables = 1 + in.take() % 4, i = 0; i < tables; ++i) {
    const uint8_t choice = in.take();
    const std::string name = choice < 225 ? std::string(tavi::kStoreTableNames[choice % tavi::kStoreTableCount])
                                          : kForeignNames[choice % std::size(kForeignNames)];
    if (i == 0 && tavi::isStoreTableName(name)) initial = name;
    std::vector<Column> columns = createTable(db, in, name);
    if (!columns.empty()) addRows(db, in, name, columns);
  }
  sqlite3_close(db);
  return initial;
}

template <typename Operation>
void answered(Operation&& operation) {
  try {
    operation();
  } catch (const tavi::StoreError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  programColumns();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  InputBytes in(data, size);
  const std::string initial = buildStore(in);
  const tavi::StoredPerson& person = tavi::fuzz::samplePerson();

  tavi::DBase store;
  answered([&] { store.openFile(storePath()); });
  answered([&] {
    std::ostringstream out;
    tavi::cli::TableOutput table(out, false);
    store.listRecords(initial, [&](const tavi::ListedRecord& record) { table.write(record); });
    tavi::cli::JsonOutput json(out, true);
    store.visitFoundPersons(
        "山田", [&](std::string_view found, const tavi::ListedRow& row) { json.write(row.texts(), found); });
    json.finish();
  });
  tavi::StoredList listed;
  answered([&] { listed = store.DataListSet(initial); });
  answered([&] { (void)store.findNum(initial, 1); });
  answered([&] { (void)store.appendRecord(initial, person); });
  answered([&] { (void)store.findPersons("田"); });
  if (!listed.empty()) {
    answered([&] { (void)store.holdsListedRecord(initial, listed.identity(0)); });
    answered([&] { (void)store.updateListedRecord(initial, listed.identity(0), "WO", person); });
    answered([&] { (void)store.deleteListedRecord(initial, listed.identity(listed.size() - 1)); });
  }
  answered([&] { (void)store.DataRecordDelete(initial, 1, "山田"); });
  answered([&] { tavi::checkStoreFile(storePath()); });
  return 0;
}

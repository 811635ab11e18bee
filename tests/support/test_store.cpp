/*
 * Puts one TestStore interface over both engines: a sqlite file in a fresh program folder, or a
 * fresh PostgreSQL schema on the test server. location() is what the code under test opens, and
 * query() runs SQL beside it.
 */
#include "test_store.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

#include "core/store/store_tables.h"
#include "program_folder.h"
#include "store_fixture.h"

namespace tavi::test {
namespace {

class FileTestStore final : public TestStore {
 public:
  // program_ is declared before path_, so the folder exists when addEmptyStore runs.
  FileTestStore() : path_(program_.addEmptyStore()) {}
  StoreLocation location() const override { return {StoreEngine::File, path_}; }
  Rows query(const std::string& sql) override { return rawQuery(path_, sql); }

 private:
  ProgramFolder program_;
  std::string path_;
};

// A schema of its own in the tests' database, which the store's URL makes current.
class ServerTestStore final : public TestStore {
 public:
  ServerTestStore() : base_(testServerUrl()) {
    // The pid separates parallel test processes; the shared atomic counter separates stores in one
    // process. For example, the third store of process 4242 is t4242_3.
    static std::atomic<int> count{0};
    schema_ = "t" + std::to_string(::getpid()) + "_" + std::to_string(++count);
    // DROP clears any schema left under the same name. SET search_path makes the CREATE TABLE
    // statements, sent on the same connection, land in the new schema.
    std::string sql = "DROP SCHEMA IF EXISTS " + schema_ + " CASCADE; CREATE SCHEMA " + schema_ +
                      "; SET search_path = " + schema_ + ";";
    for (std::string_view name : kStoreTableNames) sql += createTableSql(name, StoreEngine::Server) + ";";
    serverQuery(base_, sql);
  }
  ~ServerTestStore() override {
    // A failed drop is swallowed because a destructor must not throw.
    try {
      serverQuery(base_, "DROP SCHEMA " + schema_ + " CASCADE");
    } catch (const std::exception&) {
    }
  }
  StoreLocation location() const override {
    // The URL-encoded search_path option makes the schema current on every connection opened from
    // this address, so query() sees the same tables.
    return {StoreEngine::Server, base_ + "&options=-csearch_path%3D" + schema_};
  }
  Rows query(const std::string& sql) override { return serverQuery(location().address, sql); }

 private:
  std::string base_;
  std::string schema_;
};

}  // namespace

std::unique_ptr<TestStore> TestStore::make(StoreEngine engine) {
  if (engine == StoreEngine::File) return std::make_unique<FileTestStore>();
  return std::make_unique<ServerTestStore>();
}

std::string testServerUrl() {
  std::ifstream file(TAVI_TEST_POSTGRESQL_URL_FILE);
  std::string url;
  if (!std::getline(file, url) || url.empty())
    throw std::runtime_error("the tests' PostgreSQL cluster is not running: ctest starts it (fixture \"postgresql\")");
  return url;
}

Rows serverQuery(const std::string& url, const std::string& sql) {
  PGconn* conn = PQconnectdb(url.c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    std::string message = PQerrorMessage(conn);
    PQfinish(conn);
    throw std::runtime_error("cannot connect to the tests' server: " + message);
  }
  Rows rows;
  std::string failure;
  // The text may hold several statements; PQgetResult gives one result per statement until null,
  // and rows of every SELECT are appended together.
  PQsendQuery(conn, sql.c_str());
  while (PGresult* result = PQgetResult(conn)) {
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_TUPLES_OK) {
      for (int r = 0; r < PQntuples(result); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < PQnfields(result); ++c)
          row.emplace_back(PQgetisnull(result, r, c) ? "NULL" : PQgetvalue(result, r, c));
        rows.push_back(std::move(row));
      }
    } else if (status != PGRES_COMMAND_OK && failure.empty()) {
      failure = PQresultErrorMessage(result);
    }
    PQclear(result);
  }
  PQfinish(conn);
  if (!failure.empty()) throw std::runtime_error("SQL failed: " + failure + sql);
  return rows;
}

std::string engineName(StoreEngine engine) { return engine == StoreEngine::File ? "File" : "Server"; }

}  // namespace tavi::test

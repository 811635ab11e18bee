#pragma once
// The store's engine for a PostgreSQL server, through libpq. Rows stream one at a time,
// so that a table of any size is read in flat memory; a statement started while another
// still streams takes the other's remaining rows aside first. Writers take turns by one
// lock of the whole store for their transaction, as SQLite's writers do; a reader sees
// one snapshot. Every failure is a StoreError naming the server.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/store/sqlite_connection.h"
#include "core/store/store_connection.h"

struct pg_conn;
struct pg_result;

namespace tavi {

class ServerStatement;

struct ServerResultFree {
  void operator()(pg_result* result) const noexcept;
};
using ServerResult = std::unique_ptr<pg_result, ServerResultFree>;

class ServerConnection final : public StoreConnection {
 public:
  // How long a connection attempt may take, unless the address says otherwise.
  static constexpr int kConnectTimeoutSeconds = 5;

  // Connects to the server the URL names (checked by storeLocationOf: no password in it).
  // Throws StoreError Unreachable when the server does not answer or refuses the login.
  // While another program holds the store, the connection waits for it up to the
  // allowance of a BusyWait, calling its hook meanwhile.
  ServerConnection(std::string url, BusyWait* wait = nullptr);
  ~ServerConnection() override;
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;

  const std::string& path() const override { return url_; }

  std::unique_ptr<StoreStatement> prepare(const std::string& sql) override;
  void execute(const std::string& sql) override;
  bool readOnly() const override { return readOnly_; }
  bool tableExists(std::string_view name) override;
  std::string containsCondition(std::string_view column, std::string_view parameter) const override;

  // A write transaction takes the store's lock first; a lost connection is made again
  // once when a transaction begins, since nothing has been sent in it yet.
  void begin(TransactionKind kind) override;
  void commit() override;
  void rollback() noexcept override;

  bool lost() const override;

 private:
  friend class ServerStatement;

  void connect();
  void prepareSession();

  // Sends one statement with its parameters as texts (nullptr for NULL); rows come
  // one at a time when streamed.
  void send(const std::string& sql, const std::vector<const char*>& values, bool streamed);

  // The next result of the statement sent last, waiting for it; nullptr when it is done.
  ServerResult nextResult();

  // Waits until the statement sent last is answered in full, throwing its failure;
  // returns the command tag of its last result ("COMMIT", "ROLLBACK", …).
  std::string finishCommand();

  // Runs SQL that returns no rows and gives its command tag.
  std::string run(const std::string& sql);

  // Takes aside the rows still coming for a streaming statement, so that another may run.
  void setStreamingAside();

  [[noreturn]] void fail(const pg_result* result) const;
  [[noreturn]] void failLost() const;

  std::string url_;
  pg_conn* conn_ = nullptr;
  BusyWait ownWait_;
  BusyWait* wait_;
  bool readOnly_ = false;
  ServerStatement* streaming_ = nullptr;  // the statement whose rows are still coming
};

class ServerStatement final : public StoreStatement {
 public:
  ServerStatement(ServerConnection& db, const std::string& sql);
  ~ServerStatement() override;
  ServerStatement(const ServerStatement&) = delete;
  ServerStatement& operator=(const ServerStatement&) = delete;

  void bind(int index, double value) override;
  void bind(int index, int64_t value) override;
  void bind(int index, std::string_view text) override;
  void bindNull(int index) override;

  bool step() override;

  Type type(int column) const override;
  int64_t integer(int column) const override;
  double real(int column) const override;
  std::string_view text(int column) const override;

 private:
  friend class ServerConnection;

  void setValue(int index, std::optional<std::string> value);
  // Reads the remaining rows into rowsAside_.
  void takeRestAside();

  ServerConnection& db_;
  std::string sql_;
  std::vector<std::optional<std::string>> values_;
  bool sent_ = false;
  bool streamingDone_ = false;
  std::deque<ServerResult> rowsAside_;
  ServerResult row_;
};

}  // namespace tavi

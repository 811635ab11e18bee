#pragma once
// The store's engine for a file: a thin layer over the SQLite C API. Every failure
// becomes a StoreError with the store's path.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/store/store_connection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tavi {

class SqliteConnection final : public StoreConnection {
 public:
  enum class Mode {
    OpenExisting,  // read-write; a missing file is an error, nothing is created
    Create,        // creates the file when missing
    ReadOnly,      // never writes the file, nor rolls back a journal left beside it
  };

  // Opens the file and checks that it is a database; throws StoreError, NotAFile
  // for a folder or anything else that is no file. While the store is held by another
  // program the connection waits as wait allows (by default an allowance of its own).
  SqliteConnection(std::string path, Mode mode, BusyWait* wait = nullptr);
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  const std::string& path() const override { return path_; }
  sqlite3* handle() const { return db_; }

  std::unique_ptr<StoreStatement> prepare(const std::string& sql) override;
  void execute(const std::string& sql) override;

  // True when SQLite opened the file for reading only (the file is write-protected).
  bool readOnly() const override;

  bool tableExists(std::string_view name) override;
  std::string containsCondition(std::string_view column, std::string_view parameter) const override;
  // SQLite's default cache recycles its pages, where the connection's large one would
  // take fresh memory for every page.
  void readEachRowOnce() override;

  // A write transaction begins IMMEDIATE, so that it waits for other writers at its start.
  void begin(TransactionKind kind) override;
  void commit() override;
  void rollback() noexcept override;

  // Throws the StoreError that stands for an SQLite result code.
  [[noreturn]] void fail(int resultCode) const;

 private:
  // SQLite's busy handler: waits a step while the allowance lasts.
  static int waitWhileBusy(void* connection, int tries);

  std::string path_;
  sqlite3* db_ = nullptr;
  BusyWait ownWait_;
  BusyWait* wait_;
};

class SqliteStatement final : public StoreStatement {
 public:
  SqliteStatement(const SqliteConnection& db, const std::string& sql);
  ~SqliteStatement() override;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  void bind(int index, double value) override;
  void bind(int index, int64_t value) override;
  void bind(int index, std::string_view text) override;
  void bindNull(int index) override;

  bool step() override;

  // SQLite converts between types as it always does.
  Type type(int column) const override;
  int64_t integer(int column) const override;
  double real(int column) const override;
  std::string_view text(int column) const override;

 private:
  const SqliteConnection& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace tavi

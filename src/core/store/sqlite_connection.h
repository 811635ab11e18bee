#pragma once
// A thin layer over the SQLite C API: a connection, prepared statements and
// write transactions. Every failure becomes a StoreError with the store's path.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tavi {

// How long operations may wait, in all, for another program that holds the store: a
// connection waits on its own allowance, or on one that several connections share.
class BusyWait {
 public:
  static constexpr std::chrono::milliseconds kAllowance{5000};

  // Called again and again while another program holds the store, so that a program
  // with windows can repaint them meanwhile.
  using WaitHook = std::function<void()>;

  explicit BusyWait(WaitHook whileWaiting = {}) : whileWaiting_(std::move(whileWaiting)) {}

  void setWhileWaiting(WaitHook whileWaiting) { whileWaiting_ = std::move(whileWaiting); }

  // A whole allowance again.
  void renew() { spent_ = {}; }

  // Waits one short step, calling whileWaiting; false, without waiting, once the
  // allowance is spent.
  bool waitOneStep();

 private:
  WaitHook whileWaiting_;
  std::chrono::steady_clock::duration spent_{};
};

class SqliteConnection {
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
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  const std::string& path() const { return path_; }
  sqlite3* handle() const { return db_; }

  // Runs SQL that returns no rows.
  void execute(const std::string& sql);

  // Rows changed by the last INSERT, UPDATE or DELETE.
  int64_t changes() const;

  // True when SQLite opened the file for reading only (the file is write-protected).
  bool readOnly() const;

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

class SqliteStatement {
 public:
  SqliteStatement(const SqliteConnection& db, const std::string& sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1.
  void bind(int index, double value);
  void bind(int index, int64_t value);
  void bind(int index, std::string_view text);

  // Steps once: true when a row is ready, false when the statement is done.
  bool step();

  enum class Type { Integer, Real, Text, Blob, Null };

  // Columns count from 0; SQLite converts between types as it always does.
  Type type(int column) const;
  int64_t integer(int column) const;
  double real(int column) const;
  std::string_view text(int column) const;

 private:
  const SqliteConnection& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// One transaction, rolled back unless committed. A write transaction begins IMMEDIATE,
// so that it waits for other writers at its start; a read transaction sees one state
// of the file from its first read to its end.
class SqliteTransaction {
 public:
  enum class Kind { Write, Read };

  explicit SqliteTransaction(SqliteConnection& db, Kind kind = Kind::Write);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  void commit();

 private:
  SqliteConnection& db_;
  bool open_ = true;
};

}  // namespace tavi

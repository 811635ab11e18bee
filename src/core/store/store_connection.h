#pragma once
// What the store's operations need of a database engine: a connection that runs SQL,
// statements with bound values that step through rows, and transactions. The embedded
// file (SQLite) and the server (PostgreSQL) each implement it; the operations are written
// once against it. Every failure is a StoreError naming the store.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

  // Calls whileWaiting once, for a wait that is timed elsewhere (the server's own).
  void passStep() const {
    if (whileWaiting_) whileWaiting_();
  }

 private:
  WaitHook whileWaiting_;
  std::chrono::steady_clock::duration spent_{};
};

class StoreStatement {
 public:
  enum class Type { Integer, Real, Text, Blob, Null };

  virtual ~StoreStatement() = default;

  // Parameters count from 1.
  virtual void bind(int index, double value) = 0;
  virtual void bind(int index, int64_t value) = 0;
  virtual void bind(int index, std::string_view text) = 0;
  virtual void bindNull(int index) = 0;

  // Steps once: true when a row is ready, false when the statement is done.
  virtual bool step() = 0;

  // Columns count from 0. A number asked of a text (or the other way round) is
  // converted as SQLite converts it.
  virtual Type type(int column) const = 0;
  virtual int64_t integer(int column) const = 0;
  virtual double real(int column) const = 0;
  virtual std::string_view text(int column) const = 0;
};

enum class TransactionKind {
  Write,  // waits for other writers at its start, so that writers take turns
  Read,   // sees one state of the store from its first read to its end
};

class StoreConnection {
 public:
  virtual ~StoreConnection() = default;

  // The store's address as messages name it: the file's path or the server's URL.
  virtual const std::string& path() const = 0;

  // Statements are written with SQLite's numbered parameters (?1, ?2, …).
  virtual std::unique_ptr<StoreStatement> prepare(const std::string& sql) = 0;

  // Runs SQL that returns no rows.
  virtual void execute(const std::string& sql) = 0;

  // True when the store may only be read (a write-protected file, a read-only server).
  virtual bool readOnly() const = 0;

  // Whether the store holds a table of that name (a name of the fixed list).
  virtual bool tableExists(std::string_view name) = 0;

  // True once the connection to a server was lost: it serves nothing more.
  virtual bool lost() const { return false; }

  // Readies the connection for one pass over many rows that are each read once.
  virtual void readEachRowOnce() {}

  // The condition "column contains the text of parameter", with no character of the
  // text taken as a pattern.
  virtual std::string containsCondition(std::string_view column, std::string_view parameter) const = 0;

  virtual void begin(TransactionKind kind) = 0;
  virtual void commit() = 0;
  // Never fails.
  virtual void rollback() noexcept = 0;
};

// One transaction, rolled back unless committed.
class StoreTransaction {
 public:
  explicit StoreTransaction(StoreConnection& db, TransactionKind kind = TransactionKind::Write) : db_(db) {
    db_.begin(kind);
  }
  ~StoreTransaction() {
    if (open_) db_.rollback();
  }
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

  void commit() {
    db_.commit();
    open_ = false;
  }

 private:
  StoreConnection& db_;
  bool open_ = true;
};

}  // namespace tavi

/*
 * Runs the store on an SQLite file through the sqlite3 C interface, with one statement object per
 * prepared SQL. Every failing result code passes through errorFor, which looks at the primary code
 * and at the file's permissions to tell an unreadable or write-protected file from other open
 * failures. While another connection holds the file, SQLite calls waitWhileBusy, which spends the
 * BusyWait's allowance in 20 ms steps and runs its hook after each.
 */
#include "core/store/sqlite_connection.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "core/store/store_error.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

// True when the file exists but may not be read.
bool isUnreadable(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), R_OK) != 0;
}

// True when the file exists but it or its folder cannot be written, which is
// what keeps SQLite from writing the file or its journal.
bool isWriteProtected(const std::string& path) {
  if (::access(path.c_str(), F_OK) != 0) return false;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  return ::access(path.c_str(), W_OK) != 0 || ::access(folder.c_str(), W_OK) != 0;
}

StoreError errorFor(int resultCode, const std::string& path, const char* detail) {
  using Kind = StoreError::Kind;
  // Extended codes are switched on, so only the low byte is compared: SQLITE_IOERR_WRITE, 778,
  // becomes SQLITE_IOERR, 10.
  switch (resultCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreError(Kind::Busy, messages::storeBusy(path));
    case SQLITE_READONLY: return StoreError(Kind::ReadOnly, messages::storeReadOnly(path));
    case SQLITE_FULL: return StoreError(Kind::DiskFull, messages::storeDiskFull(path));
    case SQLITE_NOTADB: return StoreError(Kind::NotADatabase, messages::storeNotADatabase(path));
    case SQLITE_CORRUPT: return StoreError(Kind::Damaged, messages::storeDamaged(path));
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
      // Permissions are checked before the code is trusted, since a denied read or write can show
      // up under any of these three codes; an I/O error left unexplained falls through to Failed
      // with SQLite's message.
      if (isUnreadable(path)) return StoreError(Kind::CannotOpen, messages::storeUnreadable(path));
      if (isWriteProtected(path)) return StoreError(Kind::ReadOnly, messages::storeReadOnly(path));
      if ((resultCode & 0xff) == SQLITE_IOERR) break;
      return StoreError(Kind::CannotOpen, messages::storeCannotOpen(path));
    default: break;
  }
  return StoreError(Kind::Failed, messages::storeFailed(path, detail ? detail : sqlite3_errstr(resultCode)));
}

// How long one wait between tries lasts: short enough for the windows to repaint smoothly.
constexpr auto kWaitStep = std::chrono::milliseconds(20);

}  // namespace

bool BusyWait::waitOneStep() {
  if (spent_ >= kAllowance) return false;
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(kWaitStep);
  // The time spent includes the hook's, so a slow hook uses up the allowance faster; nothing here
  // resets spent_, so the allowance covers every wait made through this object.
  if (whileWaiting_) whileWaiting_();
  spent_ += std::chrono::steady_clock::now() - start;
  return true;
}

int SqliteConnection::waitWhileBusy(void* connection, int) {
  // SQLite retries while the handler returns nonzero and gives up with SQLITE_BUSY on 0; the count
  // of tries it passes is not used.
  return static_cast<SqliteConnection*>(connection)->wait_->waitOneStep() ? 1 : 0;
}

SqliteConnection::SqliteConnection(std::string path, Mode mode, BusyWait* wait)
    : path_(std::move(path)), wait_(wait ? wait : &ownWait_) {
  std::error_code ignored;
  auto status = std::filesystem::status(path_, ignored);
  // A folder or device at the path is refused before SQLite sees it; a missing path passes on to
  // the open.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw StoreError(StoreError::Kind::NotAFile, messages::storeNotAFile(path_));
  // One thread uses a connection, so SQLite's own locking of each call is not needed.
  int flags = SQLITE_OPEN_NOMUTEX;
  switch (mode) {
    case Mode::OpenExisting: flags |= SQLITE_OPEN_READWRITE; break;
    case Mode::Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case Mode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
  }
  int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    StoreError error = errorFor(rc, path_, nullptr);
    // SQLite may return a handle even when the open fails, so it is closed here, after the error
    // has been built.
    sqlite3_close(db_);
    db_ = nullptr;
    throw error;
  }
  sqlite3_extended_result_codes(db_, 1);
  // The handler is set before the first read, so even the schema read below waits for a writer.
  sqlite3_busy_handler(db_, &SqliteConnection::waitWhileBusy, this);
  try {
    // Reading the schema is the first access to the file: it fails for a file
    // that is not a database.
    SqliteStatement schema(*this, "SELECT count(*) FROM sqlite_schema");
    schema.step();
    execute("PRAGMA synchronous = FULL");
    // Room for a whole large table, so that renumbering it does not spill pages
    // to the file before its commit.
    execute("PRAGMA cache_size = -65536");
  } catch (...) {
    // The destructor does not run for a throwing constructor, so the handle is closed here.
    sqlite3_close(db_);
    throw;
  }
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

void SqliteConnection::execute(const std::string& sql) {
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc);
}

std::unique_ptr<StoreStatement> SqliteConnection::prepare(const std::string& sql) {
  return std::make_unique<SqliteStatement>(*this, sql);
}

bool SqliteConnection::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

bool SqliteConnection::tableExists(std::string_view name) {
  SqliteStatement find(*this, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
  find.bind(1, name);
  return find.step();
}

std::string SqliteConnection::containsCondition(std::string_view column, std::string_view parameter) const {
  // instr, unlike LIKE, gives no character of the text a meaning.
  return "instr(" + std::string(column) + ", " + std::string(parameter) + ") > 0";
}

// 2000 KiB, SQLite's default size, so that a single pass over a table does not keep it all in
// memory.
void SqliteConnection::readEachRowOnce() { execute("PRAGMA cache_size = -2000"); }

void SqliteConnection::begin(TransactionKind kind) {
  // BEGIN IMMEDIATE takes the write lock at once, so a writer waits at begin rather than failing
  // partway; a read begins deferred and takes its lock on the first read.
  execute(kind == TransactionKind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

void SqliteConnection::commit() { execute("COMMIT"); }

// Rollback must not throw, so any failure is dropped.
void SqliteConnection::rollback() noexcept { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

void SqliteConnection::fail(int resultCode) const {
  throw errorFor(resultCode, path_, db_ ? sqlite3_errmsg(db_) : nullptr);
}

SqliteStatement::SqliteStatement(const SqliteConnection& db, const std::string& sql) : db_(db) {
  int rc = sqlite3_prepare_v2(db.handle(), sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) db_.fail(rc);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::bind(int index, double value) {
  int rc = sqlite3_bind_double(stmt_, index, value);
  if (rc != SQLITE_OK) db_.fail(rc);
}

void SqliteStatement::bind(int index, int64_t value) {
  int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) db_.fail(rc);
}

void SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call.
  int rc = sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) db_.fail(rc);
}

void SqliteStatement::bindNull(int index) {
  int rc = sqlite3_bind_null(stmt_, index);
  if (rc != SQLITE_OK) db_.fail(rc);
}

bool SqliteStatement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Any other code, including SQLITE_BUSY once the wait has run out, is thrown.
  db_.fail(rc);
}

SqliteStatement::Type SqliteStatement::type(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: return Type::Integer;
    case SQLITE_FLOAT: return Type::Real;
    case SQLITE_TEXT: return Type::Text;
    case SQLITE_BLOB: return Type::Blob;
    default: return Type::Null;
  }
}

int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqliteStatement::real(int column) const { return sqlite3_column_double(stmt_, column); }

std::string_view SqliteStatement::text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  // A NULL column gives a null pointer and so an empty view; otherwise the view lasts until the
  // next step.
  if (!text) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

}  // namespace tavi

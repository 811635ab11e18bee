/*
 * Carries the store's statements to a PostgreSQL server through libpq's asynchronous calls,
 * sending parameters as text and reading rows back in single-row mode. nextResult waits on the
 * socket in 20 ms polls so that the waiting hook keeps running. streaming_ marks the one statement
 * whose results are still arriving, and any new send first drains that statement's rows into its
 * own queue, since libpq takes a new query only once the last one's results are read to the end.
 * Server error codes are mapped to StoreError kinds.
 */
#include "core/store/server_connection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/store/store_error.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

// The lock every write transaction takes, so that writers of the store take turns; a
// number of the program's own among the database's advisory locks ("tavi").
constexpr std::string_view kWriteLock = "SELECT pg_advisory_xact_lock(1952544361)";

// How long poll waits before the waiting hook runs again.
constexpr int kPollMilliseconds = 20;

// The first line of libpq's message, without its line break.
std::string firstLine(const char* message) {
  std::string_view text = message ? message : "";
  text = text.substr(0, text.find('\n'));
  return std::string(text);
}

// SQLite's numbered parameters (?1) as the server's ($1). The program's SQL holds no
// question mark in a literal.
std::string serverParameters(const std::string& sql) {
  std::string converted = sql;
  // Only the question mark is replaced, so "?12" becomes "$12"; a mark at the end or before a
  // non-digit stays.
  for (std::size_t i = 0; i + 1 < converted.size(); ++i)
    if (converted[i] == '?' && converted[i + 1] >= '0' && converted[i + 1] <= '9') converted[i] = '$';
  return converted;
}

double realOf(std::string_view text) {
  double value = 0;
  // Text that is no number or is out of double's range leaves value at 0, as does the empty text
  // of a NULL.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// As SQLite converts a real to an integer: toward zero, held within 64 bits.
int64_t integerOf(std::string_view text) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Whole-text integers are taken as they are; anything else goes through the real: "3.9" gives 3,
  // "-3.9" gives -3, and "9223372036854775808", too large for the integer parse, is clamped to the
  // maximum.
  if (ec == std::errc() && end == text.data() + text.size()) return value;
  const double real = realOf(text);
  if (std::isnan(real)) return 0;
  if (real >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (real <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(real);
}

// The server's type numbers (pg_type) of the values the store reads.
enum TypeOid : Oid { Bytea = 17, Int8 = 20, Int2 = 21, Int4 = 23, Oid4 = 26, Float4 = 700, Float8 = 701 };

}  // namespace

void ServerResultFree::operator()(pg_result* result) const noexcept { PQclear(result); }

ServerConnection::ServerConnection(std::string url, BusyWait* wait)
    : url_(std::move(url)), wait_(wait ? wait : &ownWait_) {
  connect();
}

ServerConnection::~ServerConnection() {
  if (conn_) PQfinish(conn_);
}

void ServerConnection::connect() {
  const std::string timeout = std::to_string(kConnectTimeoutSeconds);
  // The address's own settings replace the defaults before it; the text encoding after it
  // is the program's, which stores UTF-8. Keepalives tell a server that went away.
  const char* keywords[] = {"connect_timeout",  "fallback_application_name",
                            "keepalives_idle",  "keepalives_interval",
                            "keepalives_count", "dbname",
                            "client_encoding",  nullptr};
  const char* values[] = {timeout.c_str(), "tavi", "10", "5", "3", url_.c_str(), "UTF8", nullptr};
  // The final 1 lets the URL in dbname be expanded into its own settings.
  conn_ = PQconnectdbParams(keywords, values, 1);
  if (!conn_) throw StoreError(StoreError::Kind::Unreachable, messages::storeUnreachable(url_, "out of memory"));
  if (PQstatus(conn_) != CONNECTION_OK) {
    // The message belongs to the connection, so it is copied before PQfinish frees it.
    const std::string detail = firstLine(PQerrorMessage(conn_));
    PQfinish(conn_);
    conn_ = nullptr;
    throw StoreError(StoreError::Kind::Unreachable, messages::storeUnreachable(url_, detail));
  }
  prepareSession();
}

void ServerConnection::prepareSession() {
  // A lock held by another program is waited for as long as a file's would be.
  execute("SET lock_timeout = " + std::to_string(BusyWait::kAllowance.count()));
  ServerStatement facts(*this,
                        "SELECT current_setting('server_encoding'), pg_is_in_recovery() OR "
                        "current_setting('default_transaction_read_only') = 'on'");
  // Only one row is read; the destructor of facts drains the rest of the result so that the
  // connection can take the next query.
  facts.step();
  const std::string encoding(facts.text(0));
  if (encoding != "UTF8") throw StoreError(StoreError::Kind::Failed, messages::storeServerNotUtf8(url_, encoding));
  // The server sends booleans as the text t or f; a standby or a session that is read-only by
  // default makes the store read-only.
  readOnly_ = facts.text(1) == "t";
}

bool ServerConnection::lost() const { return !conn_ || PQstatus(conn_) == CONNECTION_BAD; }

void ServerConnection::failLost() const {
  throw StoreError(StoreError::Kind::Unreachable,
                   messages::storeUnreachable(url_, firstLine(conn_ ? PQerrorMessage(conn_) : nullptr)));
}

void ServerConnection::fail(const pg_result* result) const {
  // A dropped connection is reported as unreachable whatever code the result carries.
  if (lost()) failLost();
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  const std::string_view code = state ? state : "";
  using Kind = StoreError::Kind;
  // Serialization failure and deadlock are conflicts; lock_not_available, raised by lock_timeout,
  // is busy; a read-only transaction or a denied privilege is read-only. A null result has an
  // empty code and ends as Failed with the connection's message.
  if (code == "40001" || code == "40P01") throw StoreError(Kind::Conflict, messages::storeConflict(url_));
  if (code == "55P03") throw StoreError(Kind::Busy, messages::storeBusy(url_));
  if (code == "25006" || code == "42501") throw StoreError(Kind::ReadOnly, messages::storeReadOnly(url_));
  if (code == "53100") throw StoreError(Kind::DiskFull, messages::storeDiskFull(url_));
  if (code.starts_with("08") || code.starts_with("57P"))
    throw StoreError(Kind::Unreachable,
                     messages::storeUnreachable(url_, firstLine(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY))));
  if (code.starts_with("XX00")) throw StoreError(Kind::Damaged, messages::storeDamaged(url_));
  const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  throw StoreError(Kind::Failed,
                   messages::storeFailed(url_, primary ? std::string(primary) : firstLine(PQerrorMessage(conn_))));
}

void ServerConnection::send(const std::string& sql, const std::vector<const char*>& values, bool streamed) {
  if (lost()) failLost();
  // libpq takes one query at a time, so a statement still streaming has its remaining rows taken
  // aside before this one goes out.
  if (streaming_) setStreamingAside();
  if (!PQsendQueryParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr,
                         0))
    fail(nullptr);
  if (streamed) PQsetSingleRowMode(conn_);
}

ServerResult ServerConnection::nextResult() {
  // PQgetResult would block while busy. Polling instead lets the hook run after every 20 ms
  // without input, and an interrupted poll simply loops.
  while (PQisBusy(conn_)) {
    pollfd socket{PQsocket(conn_), POLLIN, 0};
    if (socket.fd < 0) failLost();
    const int ready = ::poll(&socket, 1, kPollMilliseconds);
    if (ready == 0) wait_->passStep();
    if (ready < 0 && errno != EINTR) failLost();
    if (ready > 0 && !PQconsumeInput(conn_)) failLost();
  }
  return ServerResult(PQgetResult(conn_));
}

std::string ServerConnection::finishCommand() {
  ServerResult failure;
  std::string tag;
  // Results are read up to the null one so that the connection is free again even after a failure;
  // the first failure is kept and thrown afterwards, and the tag comes from the last successful
  // result.
  while (ServerResult result = nextResult()) {
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && !failure) failure = std::move(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) tag = PQcmdStatus(result.get());
  }
  if (failure) fail(failure.get());
  if (lost()) failLost();
  return tag;
}

void ServerConnection::setStreamingAside() {
  // streaming_ is cleared first, so that if takeRestAside throws, no statement is left marked as
  // streaming.
  ServerStatement* streaming = streaming_;
  streaming_ = nullptr;
  streaming->takeRestAside();
}

std::unique_ptr<StoreStatement> ServerConnection::prepare(const std::string& sql) {
  return std::make_unique<ServerStatement>(*this, sql);
}

std::string ServerConnection::run(const std::string& sql) {
  if (lost()) failLost();
  if (streaming_) setStreamingAside();
  // PQsendQuery, unlike the parameterised send, accepts several statements in one text, which the
  // write SQL of begin needs.
  if (!PQsendQuery(conn_, sql.c_str())) fail(nullptr);
  return finishCommand();
}

void ServerConnection::execute(const std::string& sql) { run(sql); }

bool ServerConnection::tableExists(std::string_view name) {
  ServerStatement find(*this,
                       "SELECT 1 FROM pg_catalog.pg_tables WHERE schemaname = current_schema() AND tablename = ?1");
  find.bind(1, name);
  return find.step();
}

std::string ServerConnection::containsCondition(std::string_view column, std::string_view parameter) const {
  // strpos, unlike LIKE, gives no character of the text a meaning.
  return "strpos(" + std::string(column) + ", " + std::string(parameter) + ") > 0";
}

void ServerConnection::begin(TransactionKind kind) {
  // A writer runs READ COMMITTED behind the store lock, so it sees what the writer before it
  // committed; a reader gets REPEATABLE READ, one snapshot for the whole transaction.
  const std::string sql = kind == TransactionKind::Write
                              ? "BEGIN ISOLATION LEVEL READ COMMITTED; " + std::string(kWriteLock)
                              : std::string("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY");
  try {
    execute(sql);
  } catch (const StoreError& e) {
    // Only an unreachable server with a connection object left is retried, and only once: a second
    // failure is thrown.
    if (e.kind() != StoreError::Kind::Unreachable || !conn_) throw;
    // The server closed an idle connection (a restart, say): nothing of this transaction
    // was done, so it begins again on a new one.
    PQreset(conn_);
    if (lost()) failLost();
    // PQreset keeps the parameters but not the session, so the lock timeout and the read-only
    // state are set again.
    prepareSession();
    execute(sql);
  }
}

void ServerConnection::commit() {
  // The server ends a transaction that failed with ROLLBACK even when asked to commit.
  if (run("COMMIT") != "COMMIT") fail(nullptr);
}

void ServerConnection::rollback() noexcept {
  if (lost()) return;
  try {
    execute("ROLLBACK");
  } catch (const StoreError&) {
    // A connection that failed here is found lost by the next operation.
  }
}

ServerStatement::ServerStatement(ServerConnection& db, const std::string& sql) : db_(db), sql_(serverParameters(sql)) {}

ServerStatement::~ServerStatement() {
  // Only the statement still streaming has results pending on the connection; any other has
  // nothing to drain.
  if (db_.streaming_ != this) return;
  db_.streaming_ = nullptr;
  try {
    while (db_.nextResult()) {
    }
  } catch (const StoreError&) {
    // The connection is lost; the next operation says so.
  }
}

void ServerStatement::setValue(int index, std::optional<std::string> value) {
  // Parameters count from 1, and gaps left by a later index stay nullopt and go out as NULL:
  // binding 3 first makes values_ three long, with 1 and 2 NULL. An index below 1 is ignored.
  if (index < 1) return;
  if (values_.size() < static_cast<std::size_t>(index)) values_.resize(static_cast<std::size_t>(index));
  values_[static_cast<std::size_t>(index) - 1] = std::move(value);
}

void ServerStatement::bind(int index, double value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  setValue(index, std::string(text, end));
}

void ServerStatement::bind(int index, int64_t value) { setValue(index, std::to_string(value)); }

void ServerStatement::bind(int index, std::string_view text) { setValue(index, std::string(text)); }

void ServerStatement::bindNull(int index) { setValue(index, std::nullopt); }

bool ServerStatement::step() {
  // Parameters are sent on the first step only; binding after it changes nothing for this run.
  if (!sent_) {
    std::vector<const char*> values;
    for (const auto& value : values_) values.push_back(value ? value->c_str() : nullptr);
    db_.send(sql_, values, true);
    sent_ = true;
    db_.streaming_ = this;
  }
  if (!rowsAside_.empty()) {
    row_ = std::move(rowsAside_.front());
    rowsAside_.pop_front();
    return true;
  }
  row_.reset();
  if (streamingDone_) return false;
  for (;;) {
    ServerResult result = db_.nextResult();
    if (!result) {
      streamingDone_ = true;
      db_.streaming_ = nullptr;
      return false;
    }
    switch (PQresultStatus(result.get())) {
      case PGRES_SINGLE_TUPLE: row_ = std::move(result); return true;
      // In single-row mode the rows end with an empty TUPLES_OK, and a statement without rows
      // gives COMMAND_OK. Both are passed over until the null result ends the query.
      case PGRES_TUPLES_OK:
      case PGRES_COMMAND_OK: continue;
      default:
        db_.streaming_ = nullptr;
        streamingDone_ = true;
        while (db_.nextResult()) {
        }
        db_.fail(result.get());
    }
  }
}

void ServerStatement::takeRestAside() {
  streamingDone_ = true;
  ServerResult failure;
  while (ServerResult result = db_.nextResult()) {
    const ExecStatusType status = PQresultStatus(result.get());
    if (status == PGRES_SINGLE_TUPLE) {
      rowsAside_.push_back(std::move(result));
    } else if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && !failure) {
      failure = std::move(result);
    }
  }
  if (failure) db_.fail(failure.get());
}

StoreStatement::Type ServerStatement::type(int column) const {
  // Values come as text (result format 0 in the send), so the type is read from the column's type
  // number; numeric, boolean and character columns all count as Text.
  if (!row_ || column >= PQnfields(row_.get()) || PQgetisnull(row_.get(), 0, column)) return Type::Null;
  switch (PQftype(row_.get(), column)) {
    case Int8:
    case Int2:
    case Int4:
    case Oid4: return Type::Integer;
    case Float4:
    case Float8: return Type::Real;
    case Bytea: return Type::Blob;
    default: return Type::Text;
  }
}

// Numbers are parsed from the text form; a NULL, given as empty text, yields 0.
int64_t ServerStatement::integer(int column) const { return integerOf(text(column)); }

double ServerStatement::real(int column) const { return realOf(text(column)); }

std::string_view ServerStatement::text(int column) const {
  if (!row_ || column >= PQnfields(row_.get()) || PQgetisnull(row_.get(), 0, column)) return {};
  // The view points into row_, so it lasts only until the next step.
  return {PQgetvalue(row_.get(), 0, column), static_cast<std::size_t>(PQgetlength(row_.get(), 0, column))};
}

}  // namespace tavi

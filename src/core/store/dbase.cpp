/*
 * DBase runs every store operation through withStore, which opens a connection for the operation
 * and closes it when the operation ends, even when it throws. A file store is opened again for
 * each operation and compared by device and inode with the file seen before, so a deleted or
 * swapped file is reported. A server connection is kept and made again only when it is lost.
 * Writes run through inWriteTransaction, which retries conflicts, and reads through
 * inReadTransaction. Listings run through renumberAndList, which renumbers the table first when it
 * can write. Only one KasiraTable cursor, storeCursor_, is open at a time.
 */
#include "core/store/dbase.h"

#include <sys/stat.h>

#include <type_traits>

#include "core/platform/fixed_text.h"
#include "core/store/server_connection.h"
#include "core/store/sqlite_connection.h"
#include "core/store/store_path.h"
#include "core/store/stored_text_check.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

// How often a write transaction runs when the server gives it up for another's.
constexpr int kConflictAttempts = 5;

// Failures that keep a listing from renumbering but not from reading.
bool keepsFromWriting(const StoreError& e) {
  // Only read-only and disk-full failures let a listing fall back to reading; any other error
  // propagates.
  return e.kind() == StoreError::Kind::ReadOnly || e.kind() == StoreError::Kind::DiskFull;
}

}  // namespace

DBase::DBase() = default;
DBase::~DBase() = default;

template <typename Work>
auto DBase::withStore(Work&& work) {
  // closeAtEnd exists before openForOperation is called, so its destructor closes the cursor and
  // the per-operation connection whether opening fails, work throws or work returns.
  struct CloseAtEnd {
    DBase& store;
    ~CloseAtEnd() { store.closeAfterOperation(); }
  } closeAtEnd{*this};
  return work(openForOperation());
}

template <typename Work>
auto DBase::inWriteTransaction(Work&& work) {
  // Each attempt opens the store and a transaction anew and runs work again whole. For example,
  // conflicts on attempts 1 to 4 are retried and a fifth conflict is rethrown; any other error is
  // rethrown at once.
  for (int attempt = 1;; ++attempt) {
    try {
      return withStore([&](StoreConnection& db) {
        StoreTransaction transaction(db);
        auto result = work();
        // Commits only after work returns; a throw from work leaves the transaction uncommitted.
        transaction.commit();
        return result;
      });
    } catch (const StoreError& e) {
      // A server may not order two transactions one after the other: the one it gave up
      // did nothing, and runs again.
      if (e.kind() != StoreError::Kind::Conflict || attempt == kConflictAttempts) throw;
    }
  }
}

template <typename Work>
auto DBase::inReadTransaction(Work&& work) {
  return withStore([&](StoreConnection& db) {
    StoreTransaction transaction(db, TransactionKind::Read);
    // Lets reads whose work returns nothing, such as the visits, share this helper with reads that
    // return a value.
    if constexpr (std::is_void_v<decltype(work(db))>) {
      work(db);
      transaction.commit();
    } else {
      auto result = work(db);
      transaction.commit();
      return result;
    }
  });
}

void DBase::DataFileOpen(const ProgramSettings& settings) {
  StoreLocation location;
  try {
    // On a failure the previous location and connection are dropped and the error is kept in
    // pathFailure_, so every later operation rethrows it until an open succeeds.
    location = storeLocation(settings);
  } catch (const StoreError& e) {
    location_ = {};
    knownFile_.reset();
    storeDatabase_.reset();
    pathFailure_ = e;
    throw;
  }
  open(location);
}

void DBase::openFile(const std::string& path) { open({StoreEngine::File, path}); }

void DBase::open(const StoreLocation& location) {
  // The old connection and the known file identity are dropped before the switch, so the first
  // open records the new file instead of reporting it as replaced.
  closeAfterOperation();
  storeDatabase_.reset();
  location_ = location;
  pathFailure_.reset();
  knownFile_.reset();
  // An empty operation opens the store once, so a bad location fails here rather than at the first
  // real operation.
  withStore([](StoreConnection&) {});
}

std::optional<DBase::FileIdentity> DBase::identityOf(const std::string& path) {
  struct stat status;
  // Device and inode together identify the file behind the path; nullopt when stat fails, as it
  // does for a missing file.
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
}

StoreConnection& DBase::openForOperation() {
  if (pathFailure_) throw *pathFailure_;
  const std::string& path = location_.address;
  if (path.empty()) throw StoreError(StoreError::Kind::NotOpened, messages::storeNotOpened());
  // When renewWaitPerOperation_ is set, wait_ is renewed at the start of each operation.
  if (renewWaitPerOperation_) wait_.renew();
  if (location_.engine == StoreEngine::Server) {
    // One connection serves every operation while it lasts; a lost one is made again.
    if (!storeDatabase_) storeDatabase_ = std::make_unique<ServerConnection>(path, &wait_);
    return *storeDatabase_;
  }
  // Right after open() knownFile_ is empty, so neither check below applies and the connection is
  // opened with OpenExisting.
  const std::optional<FileIdentity> file = identityOf(path);
  if (knownFile_ && !file) throw StoreError(StoreError::Kind::Missing, messages::storeMissing(path));
  if (knownFile_ && file && *file != *knownFile_) {
    // Said once; the next operation works on the file now at the path.
    knownFile_ = file;
    throw StoreError(StoreError::Kind::Replaced, messages::storeReplaced(path));
  }
  storeDatabase_ = std::make_unique<SqliteConnection>(path, SqliteConnection::Mode::OpenExisting, &wait_);
  // Recorded only after the connection opened, so an open that throws keeps the earlier identity.
  knownFile_ = file;
  return *storeDatabase_;
}

void DBase::closeAfterOperation() noexcept {
  // The cursor is closed first because it was built over *storeDatabase_, which may be reset just
  // below.
  KasiraTableClose();
  // A file is opened anew for each operation, so that a store that was locked, read-only
  // or replaced is seen as it is now.
  if (location_.engine == StoreEngine::File || (storeDatabase_ && storeDatabase_->lost())) storeDatabase_.reset();
}

KasiraTable& DBase::KasiraTableOpen(std::string_view initial) {
  KasiraTableClose();
  // The cursor refers to storeDatabase_, so it is valid only inside withStore; opening another one
  // closes this one, so an earlier reference must not be used afterwards.
  storeCursor_ = std::make_unique<KasiraTable>(*storeDatabase_, initial);
  return *storeCursor_;
}

void DBase::KasiraTableClose() noexcept { storeCursor_.reset(); }

template <typename List>
void DBase::renumberAndList(std::string_view initial, List&& list) {
  withStore([&](StoreConnection& db) {
    KasiraTable& table = KasiraTableOpen(initial);
    // A read-only connection skips renumbering and goes straight to the read below.
    if (!db.readOnly()) {
      std::optional<StoreTransaction> write;
      try {
        write.emplace(db);
        // A read-only or disk-full failure here drops the write transaction, and the listing is
        // then read without renumbering.
        table.renumber();
      } catch (const StoreError& e) {
        if (!keepsFromWriting(e)) throw;
        write.reset();
      }
      if (write) {
        // Listed in the same write transaction as the renumbering, so the listing shows the new
        // numbers.
        list(table);
        write->commit();
        return;
      }
    }
    StoreTransaction read(db, TransactionKind::Read);
    list(table);
    read.commit();
  });
}

DeleteOutcome DBase::DataRecordDelete(std::string_view initial, int32_t num,
                                      std::optional<std::string_view> expectedSurname) {
  // The whole delete runs as one retried write transaction.
  return inWriteTransaction([&] { return KasiraTableOpen(initial).deleteNum(num, expectedSurname); });
}

DeleteOutcome DBase::deleteListedRecord(std::string_view initial, const RecordIdentity& record) {
  return inWriteTransaction([&] { return KasiraTableOpen(initial).deleteListed(record); });
}

bool DBase::holdsListedRecord(std::string_view initial, const RecordIdentity& record) {
  return inReadTransaction(
      [&](StoreConnection&) { return KasiraTableOpen(initial).listedState(record) == ListedState::Held; });
}

std::optional<StoredRead> DBase::readListedRecord(std::string_view initial, const RecordIdentity& record) {
  return inReadTransaction([&](StoreConnection&) { return KasiraTableOpen(initial).readListed(record); });
}

UpdateOutcome DBase::updateListedRecord(std::string_view initial, const RecordIdentity& record,
                                        std::string_view newInitial, const StoredPerson& person) {
  // Runs before the store is opened, so a refused person never starts a transaction.
  refuseControlCharacters(person);
  return inWriteTransaction([&] {
    KasiraTable& table = KasiraTableOpen(initial);
    // The record's state is checked in the same write transaction as the write, so the record
    // cannot change between the check and the write.
    switch (table.listedState(record)) {
      case ListedState::NotFound: return UpdateOutcome{UpdateOutcome::Kind::NotFound};
      case ListedState::Changed: return UpdateOutcome{UpdateOutcome::Kind::Changed};
      case ListedState::Held: break;
    }
    // Under the same initial the row is rewritten in place at record.seq; otherwise it is deleted
    // and appended to the other table, with both steps in one transaction that commits only after
    // both.
    if (newInitial == initial) return UpdateOutcome{UpdateOutcome::Kind::Updated, table.rewrite(record.seq, person)};
    table.deleteSeq(record.seq);
    // Opening newInitial's table closes `table`, which is not used after this point.
    return UpdateOutcome{UpdateOutcome::Kind::Updated, KasiraTableOpen(newInitial).append(person)};
  });
}

FoundList DBase::findPersons(std::string_view text) {
  FoundList found;
  visitFoundPersons(text, [&found](std::string_view initial, const ListedRow& row) { found.add(initial, row); });
  return found;
}

void DBase::visitFoundPersons(std::string_view text,
                              const std::function<void(std::string_view initial, const ListedRow& row)>& visit) {
  const std::string_view wanted = trimTrailingBlanks(text);
  // A text that is blank after trimming returns nothing without opening the store.
  if (wanted.empty()) return;
  inReadTransaction([&](StoreConnection& db) {
    db.readEachRowOnce();
    for (std::string_view initial : kStoreTableNames) {
      // Tables that do not exist are skipped rather than treated as errors.
      if (!db.tableExists(initial)) continue;
      KasiraTableOpen(initial).visitMatching(wanted, [&](const ListedRow& row) { visit(initial, row); });
    }
  });
}

void DBase::visitStoredRecords(
    const std::function<void(std::string_view initial, int32_t num, const StoredRead& read)>& visit) {
  inReadTransaction([&](StoreConnection& db) {
    db.readEachRowOnce();
    for (std::string_view initial : kStoreTableNames) {
      if (!db.tableExists(initial)) continue;
      KasiraTableOpen(initial).visitStoredRecords(
          [&](int32_t num, const StoredRead& read) { visit(initial, num, read); });
    }
  });
}

std::optional<FoundPerson> DBase::findNum(std::string_view initial, int32_t num) {
  return inReadTransaction([&](StoreConnection&) -> std::optional<FoundPerson> {
    ListedRow row;
    // nullopt when no row has that Num.
    if (!KasiraTableOpen(initial).readNum(num, row)) return std::nullopt;
    return FoundPerson::of(initial, row);
  });
}

StoredList DBase::DataListSet(std::string_view initial) {
  StoredList records;
  // Goes through renumberAndList, so the returned Nums are the renumbered ones whenever the store
  // could be written.
  renumberAndList(initial, [&records](KasiraTable& table) { records = table.listedRecords(); });
  return records;
}

void DBase::listRecords(std::string_view initial, const std::function<void(const ListedRecord&)>& visit) {
  renumberAndList(initial, [&visit](KasiraTable& table) { table.visitListedRecords(visit); });
}

int32_t DBase::appendRecord(std::string_view initial, const StoredPerson& person) {
  const TableRow row{std::string(initial), person};
  // A single row goes through appendRecords to get the same checks and transaction; front() is its
  // Num.
  return appendRecords(std::span(&row, 1)).front();
}

std::vector<int32_t> DBase::appendRecords(std::span<const TableRow> rows) {
  // Every row is checked before the transaction starts, so one refused row stores none of them.
  for (const TableRow& row : rows) refuseControlCharacters(row.person);
  return inWriteTransaction([&] {
    std::vector<int32_t> nums;
    // The Nums come back in the order of the rows, all appended within one transaction.
    for (const TableRow& row : rows) nums.push_back(KasiraTableOpen(row.initial).append(row.person));
    return nums;
  });
}

}  // namespace tavi

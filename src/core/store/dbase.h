#pragma once
// The pair store: one database, a file or a server's, one table per romaji initial. Each
// operation opens a file anew, so that a store that was locked, read-only or missing
// works again once it is usable, and a file deleted or replaced under the program is told
// as such; a server's connection lasts while it serves and is made again once lost. Each
// operation runs as one transaction, with the one table cursor open only during it.
// Every failure is a StoreError with a message to show.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/found_list.h"
#include "core/store/found_person.h"
#include "core/store/kasira_table.h"
#include "core/store/store_connection.h"
#include "core/store/store_error.h"
#include "core/store/store_listing.h"
#include "core/store/store_location.h"
#include "core/store/stored_person.h"
#include "core/store/stored_record.h"

namespace tavi {

struct ProgramSettings;

// One row for the table of an initial.
struct TableRow {
  std::string initial;
  StoredPerson person;
};

// What an update of a listed record did; num is the record's Num where it now is.
struct UpdateOutcome {
  enum class Kind { Updated, NotFound, Changed };
  Kind kind = Kind::Updated;
  int32_t num = 0;
};

class DBase {
 public:
  DBase();
  ~DBase();

  // Takes the database path the settings give and opens the file once to check it.
  // Start-up may ignore a failure: every later operation opens the file again, and
  // throws the failure while it lasts.
  void DataFileOpen(const ProgramSettings& settings);

  // Takes a known path, as DataFileOpen does.
  void openFile(const std::string& path);

  // Takes a file or a server, as DataFileOpen does.
  void open(const StoreLocation& location);

  // The store worked on: what the windows show and messages name.
  const StoreLocation& location() const { return location_; }

  // Called again and again while an operation waits for another program that holds the
  // store (up to the busy timeout), so that the windows can repaint meanwhile.
  void setWhileWaiting(std::function<void()> whileWaiting) { wait_.setWhileWaiting(std::move(whileWaiting)); }

  // Each operation waits up to the busy timeout for another program that holds the store;
  // after this call all operations from now on share one such wait, as a command that
  // runs a few of them and then ends is expected to wait.
  void shareOneWait() { renewWaitPerOperation_ = false; }

  // Deletes the first record in stored order whose Num equals num; with an expected
  // surname, only when the record's surname is that one (Changed otherwise).
  DeleteOutcome DataRecordDelete(std::string_view initial, int32_t num,
                                 std::optional<std::string_view> expectedSurname = std::nullopt);

  // Deletes the record a listing showed, only when it still holds what it was listed
  // with: NotFound when it is gone, Changed when another record took its key.
  DeleteOutcome deleteListedRecord(std::string_view initial, const RecordIdentity& record);

  // Whether the table still holds the record a listing showed, with the texts it was
  // listed with (its Num aside). Reads only.
  bool holdsListedRecord(std::string_view initial, const RecordIdentity& record);

  // Every record of every table, initial by initial in the fixed order and each table in
  // stored order, read back by its stored values with its Num as stored. Reads only, in
  // one transaction.
  void visitStoredRecords(
      const std::function<void(std::string_view initial, int32_t num, const StoredRead& read)>& visit);

  // The record a listing showed, read back by its stored values while it still holds what
  // it was listed with; nothing when another program deleted or changed it. Reads only.
  std::optional<StoredRead> readListedRecord(std::string_view initial, const RecordIdentity& record);

  // Rewrites the record a listing showed with the person, in one transaction, only
  // while it is still held (NotFound or Changed otherwise, and nothing is written).
  // Under the same initial every column but Num is rewritten in place, so that the
  // record keeps its place and number; under another initial the record is deleted
  // and the person appended to that table, taking its next Num.
  UpdateOutcome updateListedRecord(std::string_view initial, const RecordIdentity& record, std::string_view newInitial,
                                   const StoredPerson& person);

  // The persons whose surname or given name contains text (compared as stored, the
  // text's trailing blanks aside) in every table the store holds, in the order of
  // kStoreTableNames, each table in stored order. A text of blanks finds no one.
  // Reads only: no table is renumbered.
  FoundList findPersons(std::string_view text);

  // Finds as findPersons does, handing each person to visit with the initial of its
  // table as it is read, in one read transaction: memory stays flat however many are
  // found.
  void visitFoundPersons(std::string_view text,
                         const std::function<void(std::string_view initial, const ListedRow& row)>& visit);

  // The first record in stored order whose Num is num, as a listing shows it;
  // nullopt when there is none. Reads only.
  std::optional<FoundPerson> findNum(std::string_view initial, int32_t num);

  // Lists every record in stored order. When the file can be written the table is
  // renumbered first (Num 1..n in stored order), in the same transaction; a store
  // that can only be read is listed with the numbers it holds.
  StoredList DataListSet(std::string_view initial);

  // Lists as DataListSet does, handing each record to visit as it is read: memory
  // stays flat however large the table.
  void listRecords(std::string_view initial, const std::function<void(const ListedRecord&)>& visit);

  // Appends one row to the table of an initial and returns its Num; a full table
  // (StoreError OrderFull or NumOutOfRange) takes nothing.
  int32_t appendRecord(std::string_view initial, const StoredPerson& person);

  // Appends the rows in one transaction, each to its table: all of them or none.
  // Returns their Nums in order.
  std::vector<int32_t> appendRecords(std::span<const TableRow> rows);

 private:
  struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
  };

  // Opens the file for one operation, after checking that it is the one worked on so far;
  // or gives the connection to the server, made anew when it was lost.
  StoreConnection& openForOperation();
  void closeAfterOperation() noexcept;

  // Runs work(connection) with the file open, closing it afterwards.
  template <typename Work>
  auto withStore(Work&& work);

  // Runs work() with the file open in one write transaction, committed when work returns.
  template <typename Work>
  auto inWriteTransaction(Work&& work);

  // Runs work() with the file open in one read transaction.
  template <typename Work>
  auto inReadTransaction(Work&& work);

  // Renumbers (when the file can be written) and hands the table to list(table), in
  // one transaction.
  template <typename List>
  void renumberAndList(std::string_view initial, List&& list);

  // Opens the cursor on the table of an initial, replacing an open one.
  KasiraTable& KasiraTableOpen(std::string_view initial);

  // Drops the cursor; never fails.
  void KasiraTableClose() noexcept;

  static std::optional<FileIdentity> identityOf(const std::string& path);

  StoreLocation location_;
  std::optional<StoreError> pathFailure_;  // the settings named no usable path
  std::optional<FileIdentity> knownFile_;  // the file last opened at the path
  std::unique_ptr<StoreConnection> storeDatabase_;
  std::unique_ptr<KasiraTable> storeCursor_;
  BusyWait wait_;
  bool renewWaitPerOperation_ = true;
};

}  // namespace tavi

#pragma once
// The pair store: one database file, one table per romaji initial. Each operation
// opens the one table cursor at its start, runs as one transaction and closes
// the cursor at its end; every failure is a StoreError with a message to show.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/store/store_error.h"
#include "core/store/store_listing.h"
#include "core/store/stored_person.h"

namespace tavi {

class KasiraTable;
class SqliteConnection;

class DBase {
 public:
  DBase();
  ~DBase();

  // Opens the database at the path the settings give. Start-up may ignore a
  // failure: it is kept, and every later operation throws it again.
  void DataFileOpen(std::string_view programFolder, int16_t manualPaths);

  // Opens the database at a known path, as DataFileOpen does.
  void openFile(const std::string& path);

  bool isOpen() const { return storeDatabase_ != nullptr; }

  // Opens the cursor on the table of an initial, replacing an open one.
  void KasiraTableOpen(std::string_view initial);

  // Drops the cursor; never fails.
  void KasiraTableClose() noexcept;

  // Deletes the first record in stored order whose Num equals num; false when
  // none has it (an empty table included).
  bool DataRecordDelete(std::string_view initial, int32_t num);

  // Renumbers the table (Num 1..n in stored order) and lists every record.
  StoredList DataListSet(std::string_view initial);

  // Renumbers the table as DataListSet does, then hands each record to visit as it
  // is read, in the same transaction: memory stays flat however large the table.
  void listRecords(std::string_view initial, const std::function<void(const ListedRecord&)>& visit);

  // Appends one row to the table of an initial and returns its Num; a table whose
  // next Num would pass the 32-bit limit is full (StoreError NumOutOfRange).
  int32_t appendRecord(std::string_view initial, const StoredPerson& person);

 private:
  void close() noexcept;
  SqliteConnection& connection();

  // Runs work(cursor) in one transaction on a fresh cursor, closing it afterwards.
  template <typename Work>
  auto withTable(std::string_view initial, Work&& work);

  std::unique_ptr<SqliteConnection> storeDatabase_;
  std::optional<StoreError> openFailure_;
  std::unique_ptr<KasiraTable> storeCursor_;
};

}  // namespace tavi

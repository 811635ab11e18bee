#pragma once
// Moving a store between a file and a server (or between two of either): every table
// copied row for row with its key, then read back and compared.
#include <cstdint>
#include <memory>

#include "core/store/store_backup.h"
#include "core/store/store_location.h"

namespace tavi {

class StoreConnection;

struct StoreCopyResult {
  std::size_t tables = 0;  // tables the source holds
  std::uint64_t rows = 0;
};

// Opens the store at the location for reading and writing: a file as the store's
// operations open it, a server over a new connection. Throws StoreError.
std::unique_ptr<StoreConnection> connectToStore(const StoreLocation& location);

// Makes the location a store as `store init` does (a missing file is created, an empty
// database gets the tables) and connects to it.
std::unique_ptr<StoreConnection> connectToNewStore(const StoreLocation& location);

// Copies every table of from into to in one write transaction of to, while from is read
// in one read transaction: each row with its Seq, so that the stored order and the
// identities stay; to is made a store first (connectToNewStore) and must hold no record
// (StoreError NotAStore otherwise, nothing written). Afterwards both are read again and
// compared row for row (StoreError Failed naming the table that differs). progress is
// told the rows still to copy and all of them.
StoreCopyResult copyStore(const StoreLocation& from, const StoreLocation& to, const BackupProgress& progress = {});

// backupStore for a store on a server: a new store file holding a copy of every table,
// built beside target and put in place whole.
void backupServerStore(const std::string& url, const std::string& target, const BackupProgress& progress = {});

}  // namespace tavi

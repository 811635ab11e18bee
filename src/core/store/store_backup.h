#pragma once
// Backing the store up to a file of the user's choice and restoring it from one.
// Both copy with SQLite's online backup, a few pages at a time, so that other
// programs keep using the store meanwhile, and put the copy in place whole (see
// file_replacement.h).
#include <functional>
#include <string>

namespace tavi {

// Told after each step of a copy: the pages still to copy and all of them.
using BackupProgress = std::function<void(int remaining, int total)>;

// Copies the store at storePath to target: built beside target, checked with
// SQLite's integrity check, flushed and renamed over it. Throws StoreError: the
// store's failures naming the store; CannotWrite, DiskFull or Damaged naming target
// when the copy cannot be written or fails its check (the target is then untouched);
// CannotWrite when target is the store itself.
void backupStore(const std::string& storePath, const std::string& target, const BackupProgress& progress = {});

// Replaces the store at storePath by a copy of source, once source passes
// checkStoreFile (store_check.h): the current store is first kept beside it as
// "<store>.YYYY-MM-DD-HHMMSS.bak" (local time), copied as backupStore does (or byte
// for byte when it is no database any more), and other programs' writes are held off
// while the copy of source is renamed over it. Returns the kept copy's path, empty
// when there was no store. Throws StoreError, the store untouched: NotAStore saying
// why source was refused, or the failure of a copy.
// A DBase working on the store sees another file afterwards: openFile(storePath)
// makes it take the restored file without calling it replaced.
std::string restoreStore(const std::string& storePath, const std::string& source);

}  // namespace tavi

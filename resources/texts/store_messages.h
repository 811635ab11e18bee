#pragma once
// The messages of the pair store and of the data-creation checks.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavi::messages {

// Whether a store's address names a database on a server (a PostgreSQL URL) rather
// than a file.
bool isServerAddress(std::string_view address);

// Data creation
inline constexpr std::string_view kInvalidInitial = "頭文字が不正です。入力し直してください";
// What 登録 asks before it stores: the person and where ("加藤 一 を KA（か）に"), for
// "登録してよろしいですか？" to follow.
std::string registerDestination(std::string_view name, std::string_view initial, std::string_view kana);
// Where 登録 stored the person.
std::string registeredAt(std::string_view name, std::string_view initial, int32_t num);

// Store failures
std::string storeFileNotSet();
std::string storeNotOpened();
std::string storeCannotOpen(std::string_view path);
std::string storeUnreadable(std::string_view path);
std::string storeMissing(std::string_view path);
std::string storeReplaced(std::string_view path);
std::string storeNotAFile(std::string_view path);
std::string storeNotADatabase(std::string_view path);
std::string storeDamaged(std::string_view path);
std::string storeReadOnly(std::string_view path);
std::string storeDiskFull(std::string_view path);
std::string storeBusy(std::string_view path);
std::string storeFailed(std::string_view path, std::string_view detail);
std::string storeTableRefused(std::string_view name);
std::string storeUnreachable(std::string_view address, std::string_view detail);
std::string storeConflict(std::string_view address);
std::string storeAddressRefused(std::string_view address);
std::string storePasswordInAddress();
std::string storeServerNotUtf8(std::string_view address, std::string_view encoding);
std::string storeRestoreOnServer(std::string_view address);
std::string storeCopyTargetNotEmpty(std::string_view address);
std::string storeCopyDiffers(std::string_view address, std::string_view table);
std::string storeTableMissing(std::string_view path, std::string_view name);
std::string storeTableLayout(std::string_view path, std::string_view name);
std::string storeTableFull(std::string_view path, std::string_view name);
std::string storeOrderFull(std::string_view path, std::string_view name);
std::string storeTooManyRows(std::string_view path, std::string_view name);
std::string storeLastNumOutOfRange(std::string_view path, std::string_view name);
std::string storeAlreadyExists(std::string_view path);
std::string storeCannotCreate(std::string_view path);
std::string storeTextRefused(std::string_view column);

// Backup and restore
std::string storeCannotWriteFile(std::string_view path);
std::string storeCopyDiskFull(std::string_view path);
std::string storeOutputNotAFile(std::string_view path);
std::string storeCopyDamaged(std::string_view path);
std::string storeBackupOverStore(std::string_view path);
std::string storeRestoreNotAFile(std::string_view path);
std::string storeRestoreTooLarge(std::string_view path, std::uint64_t limitBytes);
std::string storeRestoreNotADatabase(std::string_view path);
std::string storeRestoreDamaged(std::string_view path);
std::string storeNoTables(std::string_view path);
std::string storeForeignObject(std::string_view path, std::string_view name);
std::string storeMissingColumn(std::string_view path, std::string_view table, std::string_view column);
std::string storeTableDefinition(std::string_view path, std::string_view table);
std::string storeMissingTable(std::string_view path, std::string_view table);
// What follows the reason a file is no store, by what was to be done with it.
inline constexpr std::string_view kRestoreRefused = "復元しませんでした。";
inline constexpr std::string_view kInitRefused = "データファイルとして使えないため、何も書き込みませんでした。";

// CSV export and import
inline constexpr std::string_view kCsvInitialHeading = "頭文字";
std::string csvNotShiftJis(std::string_view text);
std::string csvTooLarge(std::uint64_t limitBytes);
std::string csvCannotRead(std::string_view path);
std::string csvUnknownEncoding();
std::string csvHeaderDiffers(std::string_view expected);
std::string csvBadQuotes();
std::string csvFieldCount(std::size_t count, std::size_t expected);
std::string csvFieldRefused(std::string_view heading, std::string_view message);
std::string csvMarkRefused(std::string_view heading, std::initializer_list<std::string_view> marks);
std::string csvTextTooLong(std::string_view heading, std::size_t maxCharacters);
std::string csvControlCharacter(std::string_view heading);

}  // namespace tavi::messages

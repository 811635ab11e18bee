#pragma once
// The messages of the pair store and of the data-creation checks.
#include <string>
#include <string_view>

namespace tavi::messages {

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
std::string storeTableMissing(std::string_view path, std::string_view name);
std::string storeTableLayout(std::string_view path, std::string_view name);
std::string storeTableFull(std::string_view path, std::string_view name);
std::string storeOrderFull(std::string_view path, std::string_view name);
std::string storeTooManyRows(std::string_view path, std::string_view name);
std::string storeLastNumOutOfRange(std::string_view path, std::string_view name);
std::string storeAlreadyExists(std::string_view path);
std::string storeCannotCreate(std::string_view path);
std::string storeTextRefused(std::string_view column);

}  // namespace tavi::messages

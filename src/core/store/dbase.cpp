#include "core/store/dbase.h"

#include <type_traits>

#include "core/store/kasira_table.h"
#include "core/store/sqlite_connection.h"
#include "core/store/store_path.h"
#include "core/store/stored_text_check.h"
#include "resources/texts/store_messages.h"

namespace tavi {

DBase::DBase() = default;
DBase::~DBase() = default;

void DBase::DataFileOpen(std::string_view programFolder, int16_t manualPaths) {
  std::string path;
  try {
    path = storeDatabasePath(programFolder, manualPaths);
  } catch (const StoreError& e) {
    close();
    openFailure_ = e;
    throw;
  }
  openFile(path);
}

void DBase::openFile(const std::string& path) {
  close();
  try {
    storeDatabase_ = std::make_unique<SqliteConnection>(path, SqliteConnection::Mode::OpenExisting);
  } catch (const StoreError& e) {
    openFailure_ = e;
    throw;
  }
}

void DBase::close() noexcept {
  KasiraTableClose();
  storeDatabase_.reset();
  openFailure_.reset();
}

SqliteConnection& DBase::connection() {
  if (storeDatabase_) return *storeDatabase_;
  if (openFailure_) throw *openFailure_;
  throw StoreError(StoreError::Kind::NotOpened, messages::storeNotOpened());
}

void DBase::KasiraTableOpen(std::string_view initial) {
  storeCursor_ = std::make_unique<KasiraTable>(connection(), initial);
}

void DBase::KasiraTableClose() noexcept { storeCursor_.reset(); }

template <typename Work>
auto DBase::withTable(std::string_view initial, Work&& work) {
  KasiraTableClose();
  struct CloseAtEnd {
    DBase& store;
    ~CloseAtEnd() { store.KasiraTableClose(); }
  } closeAtEnd{*this};
  KasiraTableOpen(initial);
  SqliteTransaction transaction(connection());
  if constexpr (std::is_void_v<std::invoke_result_t<Work, KasiraTable&>>) {
    work(*storeCursor_);
    transaction.commit();
  } else {
    auto result = work(*storeCursor_);
    transaction.commit();
    return result;
  }
}

bool DBase::DataRecordDelete(std::string_view initial, int32_t num) {
  return withTable(initial, [num](KasiraTable& table) { return table.deleteNum(num); });
}

StoredList DBase::DataListSet(std::string_view initial) {
  return withTable(initial, [](KasiraTable& table) {
    table.renumber();
    return table.listedRecords();
  });
}

void DBase::listRecords(std::string_view initial, const std::function<void(const ListedRecord&)>& visit) {
  withTable(initial, [&visit](KasiraTable& table) {
    table.renumber();
    table.visitListedRecords(visit);
  });
}

int32_t DBase::appendRecord(std::string_view initial, const StoredPerson& person) {
  refuseControlCharacters(person);
  return withTable(initial, [&person](KasiraTable& table) { return table.append(person); });
}

}  // namespace tavi

#include "core/store/store_creation.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/store/sqlite_connection.h"
#include "core/store/store_error.h"
#include "core/store/store_tables.h"
#include "resources/texts/store_messages.h"

namespace tavi {

void createEmptyStore(const std::string& path) {
  if (::access(path.c_str(), F_OK) == 0)
    throw StoreError(StoreError::Kind::AlreadyExists, messages::storeAlreadyExists(path));
  const std::string temporary = path + ".new-" + std::to_string(::getpid());
  std::remove(temporary.c_str());
  struct RemoveTemporary {
    const std::string& file;
    ~RemoveTemporary() { std::remove(file.c_str()); }
  } removeTemporary{temporary};
  {
    SqliteConnection db(temporary, SqliteConnection::Mode::Create);
    SqliteTransaction transaction(db);
    for (std::string_view name : kStoreTableNames) db.execute(createTableSql(name));
    transaction.commit();
  }
  // link() fails when the path is taken, unlike rename(), which would replace it.
  if (::link(temporary.c_str(), path.c_str()) != 0) {
    if (errno == EEXIST) throw StoreError(StoreError::Kind::AlreadyExists, messages::storeAlreadyExists(path));
    throw StoreError(StoreError::Kind::CannotOpen, messages::storeCannotCreate(path));
  }
}

}  // namespace tavi

#pragma once
// Where the store is: a database file, or a database on a PostgreSQL server named by
// its URL ("postgresql://host/dbname"). A server's password never comes with the address:
// libpq takes it from ~/.pgpass, PGPASSWORD or a service file.
#include <string>
#include <string_view>

#include "core/store/store_tables.h"

namespace tavi {

struct StoreLocation {
  StoreEngine engine = StoreEngine::File;
  std::string address;  // the file's path, or the server's URL

  bool operator==(const StoreLocation&) const = default;
};

// The store as a window names it in a few words: a file by its name, a server's database
// as "host/dbname" ("localhost" for a server on this computer's socket).
std::string storeShortName(const StoreLocation& location);

// A server for a PostgreSQL URL, a file for anything else, as given. Throws StoreError
// AddressRefused for a URL that libpq cannot read or that holds a password.
StoreLocation storeLocationOf(std::string_view address);

}  // namespace tavi

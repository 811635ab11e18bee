#pragma once
// Making a database on a server the store, as `store init` makes a file the store.
#include <string>

#include "core/store/store_creation.h"

namespace tavi {

class StoreConnection;

// Makes the server's database (the connection's current schema) the store, in one write
// transaction: a schema without tables gets the 45 tables (TablesAdded); one that holds
// them as the program makes them is kept (Kept); anything else is refused (StoreError
// NotAStore naming the first thing wrong: a foreign table, a missing table or column, a
// column of another type, a table keyed otherwise), and nothing is written.
StoreInitOutcome initServerStore(StoreConnection& server);

}  // namespace tavi

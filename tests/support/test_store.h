#pragma once
// A store of either engine for the tests that run on both: an empty store with the 45
// tables, as a file in a program folder or as a schema of its own in the tests' server
// cluster (started by the CTest fixture "postgresql"), and raw SQL on it.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/store/store_location.h"

namespace tavi::test {

using Rows = std::vector<std::vector<std::string>>;

class TestStore {
 public:
  virtual ~TestStore() = default;

  // An empty store of the engine, removed again with the object.
  static std::unique_ptr<TestStore> make(StoreEngine engine);

  virtual StoreLocation location() const = 0;

  // Runs SQL straight on the store and returns every row as texts (NULL as "NULL").
  virtual Rows query(const std::string& sql) = 0;

  StoreEngine engine() const { return location().engine; }

  // The SQL of this store's engine, of the two given.
  const std::string& sqlOf(const std::string& file, const std::string& server) const {
    return engine() == StoreEngine::File ? file : server;
  }
};

// The URL of the tests' server database: the cluster the fixture started.
std::string testServerUrl();

// Runs SQL on a server database and returns its rows as query does.
Rows serverQuery(const std::string& url, const std::string& sql);

// "File" or "Server", for the names of parameterised tests.
std::string engineName(StoreEngine engine);

}  // namespace tavi::test

namespace tavi {

// How GoogleTest prints an engine in a test's name.
inline void PrintTo(StoreEngine engine, std::ostream* out) { *out << test::engineName(engine); }

}  // namespace tavi

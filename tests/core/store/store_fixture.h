#pragma once
// Shared set-up of the store tests: a temporary program folder with its settings
// file and an empty store, raw access to the database file, and sample rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/store_listing.h"
#include "core/store/stored_person.h"

namespace tavi::testing {

// A fresh temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Writes "Tavi.ini" with the given "Manual" and "DataFile" values.
void writeSettings(const std::string& programFolder, const std::string& manual, const std::string& dataFile);

// A program folder whose settings point at an empty store "Tavi.db" beside them.
struct ProgramFolder {
  TempFolder folder;
  std::string storePath;
  ProgramFolder();
};

// Runs SQL straight on the file and returns every row as texts (NULL as "NULL").
std::vector<std::vector<std::string>> rawQuery(const std::string& dbPath, const std::string& sql);

// A row with values derived from `id`; the surname is "P<id>" padded to 20.
StoredPerson samplePerson(int id);

// The id of a sample row from its listed surname.
int sampleId(std::string_view listedSurname);

// The texts of a listed record, as strings.
std::vector<std::string> texts(const ListedRecord& record);

}  // namespace tavi::testing

#pragma once
// What the store tests share besides the program folder: raw access to the database
// file and sample rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/person_entry.h"
#include "core/store/store_listing.h"
#include "core/store/stored_person.h"

struct sqlite3;

namespace tavi::test {

// Runs SQL straight on the file and returns every row as texts (NULL as "NULL").
std::vector<std::vector<std::string>> rawQuery(const std::string& dbPath, const std::string& sql);

// Another program holding the store: an exclusive transaction on the file from
// construction until release() or destruction.
class HeldStore {
 public:
  explicit HeldStore(const std::string& dbPath);
  ~HeldStore();
  HeldStore(const HeldStore&) = delete;
  HeldStore& operator=(const HeldStore&) = delete;
  void release();

 private:
  sqlite3* db_ = nullptr;
};

// A woman as the window tests store her: given name 花子, born on 28 September at 12:01 of
// `year` in 北海道, blood type AB, looks 4, work 2, eldest daughter.
PersonEntry womanEntry(std::string_view surname, int year);

// Her stored row, with no chart.
StoredPerson storedWoman(std::string_view surname, int year);

// A row with values derived from `id`; the surname is "P<id>" padded to 20.
StoredPerson samplePerson(int id);

// The id of a sample row from its listed surname.
int sampleId(std::string_view listedSurname);

// The texts of a listed record, as strings.
std::vector<std::string> texts(const ListedRecord& record);

}  // namespace tavi::test

#pragma once
// What the store tests share besides the program folder: raw access to the database
// file and sample rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/store_listing.h"
#include "core/store/stored_person.h"

namespace tavi::test {

// Runs SQL straight on the file and returns every row as texts (NULL as "NULL").
std::vector<std::vector<std::string>> rawQuery(const std::string& dbPath, const std::string& sql);

// A row with values derived from `id`; the surname is "P<id>" padded to 20.
StoredPerson samplePerson(int id);

// The id of a sample row from its listed surname.
int sampleId(std::string_view listedSurname);

// The texts of a listed record, as strings.
std::vector<std::string> texts(const ListedRecord& record);

}  // namespace tavi::test

/*
 * Gives store tests their own sqlite connections to a database file, beside whatever the code
 * under test opens, so they read or lock it as another program would. Also builds sample rows
 * whose every field follows from a surname, a year or an id.
 */
#include "store_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/platform/fixed_text.h"
#include "core/store/stored_chart_row.h"

namespace tavi::test {

std::vector<std::vector<std::string>> rawQuery(const std::string& dbPath, const std::string& sql) {
  sqlite3* db = nullptr;
  std::vector<std::vector<std::string>> rows;
  // Without SQLITE_OPEN_CREATE, a missing file fails here instead of being made empty; the test is
  // marked failed but goes on with no rows.
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << dbPath;
    sqlite3_close(db);
    return rows;
  }
  // sqlite3_exec calls this once per result row; returning nonzero would stop the query.
  auto collect = [](void* out, int count, char** values, char**) {
    auto& table = *static_cast<std::vector<std::vector<std::string>>*>(out);
    auto& row = table.emplace_back();
    for (int i = 0; i < count; ++i) row.emplace_back(values[i] ? values[i] : "NULL");
    return 0;
  };
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), collect, &rows, &error) != SQLITE_OK) ADD_FAILURE() << sql << ": " << error;
  sqlite3_free(error);
  sqlite3_close(db);
  return rows;
}

HeldStore::HeldStore(const std::string& dbPath) {
  // BEGIN EXCLUSIVE takes the lock at once, so the store stays held until release.
  if (sqlite3_open_v2(dbPath.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
    ADD_FAILURE() << "cannot hold " << dbPath;
}

HeldStore::~HeldStore() { release(); }

void HeldStore::release() {
  if (!db_) return;
  // Rolling back drops the lock without changing the file. The null check lets release run early
  // and the destructor call it again.
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
  db_ = nullptr;
}

PersonEntry womanEntry(std::string_view surname, int year) {
  PersonEntry entry;
  entry.surname = fixedText(surname);
  entry.givenName = fixedText("花子");
  entry.birthplace = fixedText("北海道");
  entry.birthYear = static_cast<int16_t>(year);
  entry.birthMonth = 9;
  entry.birthDay = 28;
  entry.birthHour = 12;
  entry.birthMinute = 1;
  entry.sex = kFemale;
  entry.bloodType = kBloodAB;
  entry.looks = 4;
  entry.workSuccess = 2;
  entry.eldestChild = kEldest;
  return entry;
}

StoredPerson storedWoman(std::string_view surname, int year) {
  return chartRow(womanEntry(surname, year), ChartRecord{});
}

StoredPerson samplePerson(int id) {
  StoredPerson p;
  p.A70AD = fixedText("P" + std::to_string(id));
  p.A75D = fixedText("名" + std::to_string(id));
  // Every value wraps by modulo. For id 205: year 1905, month 2, day 10, hour 13, minute 25. Days
  // stay within 1 to 28, so each month is valid.
  p.A2P = 1900 + id % 200;
  p.A3P = 1 + id % 12;
  p.A4P = 1 + id % 28;
  p.A5P = id % 24;
  p.A20P = id % 60;
  p.A98 = std::to_string(1 + id % 4);
  p.A97 = 1 + id % 5;
  p.AS74D = fixedText("埼玉県");
  p.AA10 = static_cast<int16_t>(1 + id % 5);
  p.AA9 = static_cast<int16_t>(1 + id % 2);
  p.AS1D = static_cast<int16_t>(1 + id % 2);
  p.A71FD = std::to_string(1 + id % 30);
  p.A71A2 = static_cast<int16_t>(id % 24);
  p.A71A3 = static_cast<int16_t>(id % 60);
  // The same five values as A2P, A3P, A4P, A5P and A20P.
  p.A2XP = birthDayValue(1900 + id % 200, 1 + id % 12, 1 + id % 28, id % 24, id % 60);
  p.A71AD = "X" + std::to_string(1 + id % 9);
  for (std::string* s :
       {&p.A78AD, &p.A3FD, &p.A73AD, &p.A73BD, &p.A1HD, &p.A1AD, &p.A1BD, &p.A1DD, &p.A90AD, &p.A2ED, &p.A2FD, &p.A2GD})
    *s = " ";
  p.AA8 = static_cast<int16_t>(-30286);
  return p;
}

// Drops the leading "P" that samplePerson puts before the id. stoi stops at the first non-digit,
// so trailing padding is ignored.
int sampleId(std::string_view listedSurname) { return std::stoi(std::string(listedSurname.substr(1))); }

std::vector<std::string> texts(const ListedRecord& record) { return {record.begin(), record.end()}; }

}  // namespace tavi::test

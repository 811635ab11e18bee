// Rows of any values read back from the store: the input fills rows of an initial's
// table (and of the next initial's, for the search) with values of any SQLite type, in
// a store created as the program creates it. Then the store is listed in both formats of
// `tavi-cli store list`, listed as the stored-records window lists it, each record picked
// and looked up again, a person appended, a listed record deleted and both tables
// searched. A StoreError is an answer; what the listings show must agree with each other.
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/json.h"
#include "cli/store_output.h"
#include "core/platform/utf8.h"
#include "core/ranking/ranking.h"
#include "core/store/dbase.h"
#include "core/store/store_error.h"
#include "fuzz_support.h"

namespace {

using tavi::fuzz::InputBytes;

constexpr std::size_t kMaxRows = 6;

void check(bool holds) {
  if (!holds) __builtin_trap();
}

const std::string& storePath() {
  static const std::string path = (tavi::fuzz::programFolder() / "Tavi.db").string();
  return path;
}

// INSERT of Seq and the 32 columns, parameters in that order.
std::string insertSql(std::string_view table) {
  std::string sql = "INSERT INTO " + tavi::quotedTableName(table) + " (Seq";
  for (std::string_view column : tavi::kStoreColumnNames) sql += ", " + std::string(column);
  sql += ") VALUES (?1";
  for (std::size_t i = 2; i <= tavi::kStoreColumnCount + 1; ++i) sql += ", ?" + std::to_string(i);
  return sql + ")";
}

// The rows the input chooses, each in the table of `initial` or of `other`; a row SQLite
// refuses (a Seq that is no integer or is taken) is left out.
void fillTables(InputBytes& in, std::string_view initial, std::string_view other) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(storePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) __builtin_trap();
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* inserts[2] = {};
  sqlite3_prepare_v2(db, insertSql(initial).c_str(), -1, &inserts[0], nullptr);
  sqlite3_prepare_v2(db, insertSql(other).c_str(), -1, &inserts[1], nullptr);
  const std::size_t rows = in.take() % (kMaxRows + 1);
  for (std::size_t row = 0; row < rows; ++row) {
    sqlite3_stmt* insert = inserts[in.take() % 2];
    const auto usual = tavi::fuzz::storedValues(tavi::fuzz::samplePerson(), static_cast<int64_t>(row + 1));
    tavi::fuzz::bindInputValue(in, insert, 1, std::monostate{});  // Seq: the next one as usual
    for (std::size_t column = 0; column < tavi::kStoreColumnCount; ++column)
      tavi::fuzz::bindInputValue(in, insert, static_cast<int>(column + 2), usual[column]);
    sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
  }
  for (sqlite3_stmt* insert : inserts) sqlite3_finalize(insert);
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) __builtin_trap();
  sqlite3_close(db);
}

// The cell of a tab-separated line as stored: appendTabText undone.
std::string untabbed(std::string_view cell) {
  std::string text;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      text += cell[i];
      continue;
    }
    check(i + 1 < cell.size());
    switch (cell[++i]) {
      case '\\': text += '\\'; break;
      case 't': text += '\t'; break;
      case 'n': text += '\n'; break;
      case 'r': text += '\r'; break;
      case 'x':
        check(i + 2 < cell.size());
        text += static_cast<char>(std::stoi(std::string(cell.substr(i + 1, 2)), nullptr, 16));
        i += 2;
        break;
      default: check(false);
    }
  }
  return text;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t begin = 0;;) {
    std::size_t end = text.find(separator, begin);
    parts.push_back(text.substr(begin, end == std::string_view::npos ? end : end - begin));
    if (end == std::string_view::npos) return parts;
    begin = end + 1;
  }
}

// `tavi-cli store list INITIAL` and `--json`, each parsed back: one line or object per
// record, every stored text given back (in JSON, the UTF-8 ones).
void checkListOutputs(tavi::DBase& store, std::string_view initial, const tavi::StoredList& listed) {
  std::ostringstream table;
  tavi::cli::TableOutput tableOutput(table, false);
  store.listRecords(initial, [&](const tavi::ListedRecord& record) { tableOutput.write(record); });
  tableOutput.finish();
  std::vector<std::string_view> lines = split(table.view(), '\n');
  check(lines.size() == listed.size() + 2 && lines.back().empty());
  for (std::size_t record = 0; record < listed.size(); ++record) {
    std::vector<std::string_view> cells = split(lines[record + 1], '\t');
    check(cells.size() == tavi::kStoreColumnCount);
    for (std::size_t column = 0; column < cells.size(); ++column)
      check(untabbed(cells[column]) == listed.cell(record, column));
  }

  std::ostringstream json;
  tavi::cli::JsonOutput jsonOutput(json, false);
  store.listRecords(initial, [&](const tavi::ListedRecord& record) { jsonOutput.write(record); });
  jsonOutput.finish();
  const tavi::cli::Json parsed = tavi::cli::Json::parse(json.str(), nullptr, false);
  check(parsed.is_array() && parsed.size() == listed.size());
  for (std::size_t record = 0; record < listed.size(); ++record) {
    check(parsed[record].size() == tavi::kStoreColumnCount);
    for (std::size_t column = 0; column < tavi::kStoreColumnCount; ++column) {
      const std::string_view cell = listed.cell(record, column);
      const auto& value = parsed[record][std::string(tavi::kStoreColumnNames[column])];
      check(value.is_string());
      if (tavi::isValidUtf8(cell)) check(value.get<std::string>() == cell);
    }
  }
}

// Each listed record: its fingerprint, its number and its pick; the record `chosen` also
// looked up by its Num and its identity (each lookup opens the store anew, so not all).
void checkListedRecords(tavi::DBase& store, std::string_view initial, const tavi::StoredList& listed,
                        std::size_t chosen) {
  for (std::size_t record = 0; record < listed.size(); ++record) {
    check(tavi::shownTextsFingerprint(listed[record]) == listed.identity(record).shownTexts);
    // Listing a store that can be written renumbers it 1..n.
    check(listed.cell(record, tavi::kStoreColumnCount - 1) == std::to_string(record + 1));
  }
  const tavi::RecordIdentity& identity = listed.identity(chosen);
  check(store.holdsListedRecord(initial, identity));
  // Read back by its values: whole, or a damaged value named by one of the person's columns.
  std::optional<tavi::StoredRead> read = store.readListedRecord(initial, identity);
  check(read.has_value());
  if (const auto* damaged = std::get_if<tavi::DamagedColumn>(&*read)) check(damaged->column < tavi::kPersonColumns);
  // Ranked against the whole store: every other stored record ranked or counted as left out.
  const auto* person = std::get_if<tavi::StoredRecord>(&*read);
  if (person && person->chartIntact) {
    std::optional<tavi::Ranking> ranking = tavi::rankAgainstStore(store, *person, {});
    check(ranking && std::is_sorted(ranking->persons.begin(), ranking->persons.end(), tavi::rankedBefore));
  }
  std::optional<tavi::FoundPerson> found = store.findNum(initial, static_cast<int32_t>(chosen + 1));
  check(found && found->identity == identity && found->initial == initial);
}

// The persons found are held as found; the first is asked.
void checkSearch(tavi::DBase& store, std::string_view text) {
  tavi::FoundList found = store.findPersons(text);
  if (!found.empty()) check(store.holdsListedRecord(found.initial(0), found.identity(0)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tavi::fuzz::samplePerson();
  tavi::fuzz::freshStore(storePath());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  InputBytes in(data, size);
  const uint8_t table = in.take();
  const std::string_view initial = tavi::kStoreTableNames[table % tavi::kStoreTableCount];
  const std::string_view other = tavi::kStoreTableNames[(table + 1u) % tavi::kStoreTableCount];
  tavi::fuzz::freshStore(storePath());
  fillTables(in, initial, other);
  const std::size_t chosen = in.take();
  const std::string searched(in.take(in.take() % 24));
  tavi::StoredPerson appended = tavi::fuzz::samplePerson();
  appended.A70AD = in.rest();  // any text as the surname, a control character refused

  tavi::DBase store;
  try {
    store.openFile(storePath());
    const tavi::StoredList listed = store.DataListSet(initial);
    checkListOutputs(store, initial, listed);
    if (!listed.empty()) checkListedRecords(store, initial, listed, chosen % listed.size());
    checkSearch(store, !searched.empty() || listed.empty() ? std::string_view(searched) : listed.cell(0, 1));

    try {
      check(store.appendRecord(initial, appended) == static_cast<int32_t>(listed.size() + 1));
      const tavi::StoredList after = store.DataListSet(initial);
      check(after.size() == listed.size() + 1 && after.cell(listed.size(), 0) == appended.A70AD);
    } catch (const tavi::StoreError&) {
    }

    if (!listed.empty()) {
      const tavi::RecordIdentity& identity = listed.identity(chosen % listed.size());
      check(store.deleteListedRecord(initial, identity) == tavi::DeleteOutcome::Deleted);
      check(!store.holdsListedRecord(initial, identity));
    }
  } catch (const tavi::StoreError&) {
    // Refused as a whole: the last row's Seq the largest there is, and the like.
  }
  return 0;
}

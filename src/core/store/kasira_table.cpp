/*
 * Builds and runs the SQL for one initial's table over a StoreConnection. Every statement names
 * the table by its quoted name and orders rows by the column kSeq, so stored order means key
 * order, while Num is a separate column that renumber keeps as 1..n. Checks on a listed record
 * find it by key and compare its identity, and deletes and rewrites go by key, so a duplicate Num
 * never reaches the wrong row. Each method prepares its statements anew and leaves the transaction
 * to the caller.
 */
#include "core/store/kasira_table.h"

#include <limits>

#include "core/platform/fixed_text.h"
#include "core/store/store_connection.h"
#include "core/store/store_error.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

// Each statement orders by this column and finds a listed record by it.
const std::string kSeq(kStoreOrderColumn);

// Num is a 32-bit integer: a number beyond it is refused, never wrapped round.
constexpr int64_t kMaxNum = std::numeric_limits<int32_t>::max();
constexpr int64_t kMinNum = std::numeric_limits<int32_t>::min();

// Joins kStoreColumnNames with commas in table order, Num last; the selects, the rewrite and the
// insert all rely on this order.
std::string columnList() {
  std::string list;
  for (std::string_view column : kStoreColumnNames) {
    if (!list.empty()) list += ", ";
    list += column;
  }
  return list;
}

// The list columns followed by the key, as StoredList and ListedRow read them.
std::string listedColumns() { return columnList() + ", " + kSeq; }

// Binds the person's values to parameters 1 to 31, in table order; returns the last index.
int bindPerson(StoreStatement& statement, const StoredPerson& p) {
  int i = 0;
  auto text = [&](const std::string& value) { statement.bind(++i, std::string_view(value)); };
  auto real = [&](double value) { statement.bind(++i, value); };
  auto integer = [&](int64_t value) { statement.bind(++i, value); };
  text(p.A70AD);
  text(p.A75D);
  real(p.A2P);
  real(p.A3P);
  real(p.A4P);
  real(p.A5P);
  real(p.A20P);
  text(p.A98);
  real(p.A97);
  text(p.AS74D);
  integer(p.AA10);
  integer(p.AA9);
  integer(p.AS1D);
  text(p.A71FD);
  integer(p.A71A2);
  integer(p.A71A3);
  real(p.A2XP);
  // These thirteen text columns continue the table order as parameters 18 to 30, so AA8 lands at
  // 31.
  for (const std::string* s : {&p.A71AD, &p.A78AD, &p.A3FD, &p.A73AD, &p.A73BD, &p.A1HD, &p.A1AD, &p.A1BD, &p.A1DD,
                               &p.A90AD, &p.A2ED, &p.A2FD, &p.A2GD})
    text(*s);
  integer(p.AA8);
  // Callers bind their own values from i + 1 on, so Num or the key follows the person.
  return i;
}

}  // namespace

KasiraTable::KasiraTable(StoreConnection& db, std::string_view initial)
    : db_(db), name_(initial), quoted_(quotedTableName(initial)) {
  // Checked before the probe, so a missing table is told as TableMissing rather than as a layout
  // failure.
  if (!db_.tableExists(name_))
    throw StoreError(StoreError::Kind::TableMissing, messages::storeTableMissing(db_.path(), name_));
  try {
    // Run, not only prepared: a server finds a missing column only when it runs the statement.
    auto probe = db_.prepare("SELECT " + kSeq + ", " + columnList() + " FROM " + quoted_ + " LIMIT 0");
    probe->step();
  } catch (const StoreError& e) {
    // Only a plain statement failure is taken for a missing column; other kinds pass through
    // unchanged.
    if (e.kind() != StoreError::Kind::Failed) throw;
    throw StoreError(StoreError::Kind::TableLayout, messages::storeTableLayout(db_.path(), name_));
  }
}

void KasiraTable::renumber() {
  // Numbers rows with row_number over the key, e.g. keys 3, 7, 9 get 1, 2, 3; IS DISTINCT FROM
  // also catches a NULL Num, and rows already right are not written.
  auto update = db_.prepare("UPDATE " + quoted_ + " SET Num = numbered.n FROM (SELECT " + kSeq +
                            ", row_number() OVER (ORDER BY " + kSeq + ") AS n FROM " + quoted_ +
                            ") AS numbered WHERE " + quoted_ + "." + kSeq + " = numbered." + kSeq + " AND " + quoted_ +
                            ".Num IS DISTINCT FROM numbered.n");
  update->step();
  // The last row now holds the count, found at once where counting would read every row.
  // Past Num's 32 bits the caller's transaction takes the numbers back.
  auto last = db_.prepare("SELECT Num FROM " + quoted_ + " ORDER BY " + kSeq + " DESC LIMIT 1");
  if (last->step() && last->integer(0) > kMaxNum)
    throw StoreError(StoreError::Kind::NumOutOfRange, messages::storeTooManyRows(db_.path(), name_));
}

StoredList KasiraTable::listedRecords() {
  // Both statements run in the caller's transaction, so the count reserved fits the rows the
  // select reads.
  auto select = db_.prepare("SELECT " + listedColumns() + " FROM " + quoted_ + " ORDER BY " + kSeq);
  StoredList records;
  auto count = db_.prepare("SELECT count(*) FROM " + quoted_);
  count->step();
  records.reserve(static_cast<std::size_t>(count->integer(0)));
  while (select->step()) records.add(*select);
  return records;
}

void KasiraTable::visitListedRecords(const std::function<void(const ListedRecord&)>& visit) {
  auto select = db_.prepare("SELECT " + listedColumns() + " FROM " + quoted_ + " ORDER BY " + kSeq);
  // One ListedRow is read into for every record in turn.
  ListedRow row;
  while (select->step()) {
    row.read(*select);
    visit(row.texts());
  }
}

DeleteOutcome KasiraTable::deleteNum(int32_t num, std::optional<std::string_view> expectedSurname) {
  // LIMIT 1 in key order picks the first of any records sharing the Num; the delete then goes by
  // that record's key, so the others stay.
  auto find =
      db_.prepare("SELECT " + kSeq + ", A70AD FROM " + quoted_ + " WHERE Num = ?1 ORDER BY " + kSeq + " LIMIT 1");
  find->bind(1, int64_t{num});
  if (!find->step()) return DeleteOutcome::NotFound;
  // Trailing blanks are trimmed on both sides, so a surname stored with padding still matches.
  if (expectedSurname && trimTrailingBlanks(find->text(1)) != trimTrailingBlanks(*expectedSurname))
    return DeleteOutcome::Changed;
  deleteSeq(find->integer(0));
  return DeleteOutcome::Deleted;
}

// Leaves find on the keyed row, so after Held a caller can read the rest of the record from it.
ListedState KasiraTable::seekListed(StoreStatement& find, const RecordIdentity& record) {
  find.bind(1, record.seq);
  if (!find.step()) return ListedState::NotFound;
  ListedRow row;
  row.read(find);
  // A row with the key but another identity is Changed: a different record now holds that key.
  return row.identity() == record ? ListedState::Held : ListedState::Changed;
}

std::string KasiraTable::findListedSql() const {
  return "SELECT " + listedColumns() + " FROM " + quoted_ + " WHERE " + kSeq + " = ?1";
}

ListedState KasiraTable::listedState(const RecordIdentity& record) {
  auto find = db_.prepare(findListedSql());
  return seekListed(*find, record);
}

std::optional<StoredRead> KasiraTable::readListed(const RecordIdentity& record) {
  auto find = db_.prepare(findListedSql());
  // readStoredRecord reads the row seekListed stepped to; on NotFound or Changed nothing is read.
  if (seekListed(*find, record) != ListedState::Held) return std::nullopt;
  return readStoredRecord(*find);
}

void KasiraTable::visitStoredRecords(const std::function<void(int32_t num, const StoredRead& read)>& visit) {
  auto select = db_.prepare("SELECT " + columnList() + " FROM " + quoted_ + " ORDER BY " + kSeq);
  // Num is the last of columnList's columns; a stored Num outside 32 bits is handed on as 0.
  constexpr int kNumColumn = static_cast<int>(kStoreColumnCount) - 1;
  while (select->step()) {
    const int64_t num = select->integer(kNumColumn);
    visit(num == static_cast<int32_t>(num) ? static_cast<int32_t>(num) : 0, readStoredRecord(*select));
  }
}

DeleteOutcome KasiraTable::deleteListed(const RecordIdentity& record) {
  // Checks by key and identity before deleting, so a record that changed since it was listed is
  // kept.
  switch (listedState(record)) {
    case ListedState::NotFound: return DeleteOutcome::NotFound;
    case ListedState::Changed: return DeleteOutcome::Changed;
    case ListedState::Held: break;
  }
  deleteSeq(record.seq);
  return DeleteOutcome::Deleted;
}

void KasiraTable::visitMatching(std::string_view text, const std::function<void(const ListedRow&)>& visit) {
  // The one parameter ?1 feeds both conditions; how the contains test is written comes from the
  // connection.
  auto select =
      db_.prepare("SELECT " + listedColumns() + " FROM " + quoted_ + " WHERE " + db_.containsCondition("A70AD", "?1") +
                  " OR " + db_.containsCondition("A75D", "?1") + " ORDER BY " + kSeq);
  select->bind(1, text);
  ListedRow row;
  while (select->step()) {
    row.read(*select);
    visit(row);
  }
}

bool KasiraTable::readNum(int32_t num, ListedRow& row) {
  auto find =
      db_.prepare("SELECT " + listedColumns() + " FROM " + quoted_ + " WHERE Num = ?1 ORDER BY " + kSeq + " LIMIT 1");
  find->bind(1, int64_t{num});
  if (!find->step()) return false;
  row.read(*find);
  return true;
}

// Sets every column but the last, Num, from ?1 onward and keys the row by ?kStoreColumnCount, so
// bindPerson must fill exactly the parameters before the key.
int32_t KasiraTable::rewrite(int64_t seq, const StoredPerson& person) {
  std::string assignments;
  for (std::size_t i = 0; i + 1 < kStoreColumnCount; ++i)
    assignments += (i ? ", " : "") + std::string(kStoreColumnNames[i]) + " = ?" + std::to_string(i + 1);
  auto update = db_.prepare("UPDATE " + quoted_ + " SET " + assignments + " WHERE " + kSeq + " = ?" +
                            std::to_string(kStoreColumnCount) + " RETURNING Num");
  update->bind(bindPerson(*update, person) + 1, seq);
  // No row with the key gives 0, as does a Num outside 32 bits.
  if (!update->step()) return 0;
  const int64_t num = update->integer(0);
  return num >= kMinNum && num <= kMaxNum ? static_cast<int32_t>(num) : 0;
}

void KasiraTable::deleteSeq(int64_t seq) {
  auto remove = db_.prepare("DELETE FROM " + quoted_ + " WHERE " + kSeq + " = ?1");
  remove->bind(1, seq);
  remove->step();
}

int32_t KasiraTable::nextNum(int64_t lastNum) {
  if (lastNum < 1) {
    // The last row has no proper number: the rule asks whether any row has one.
    auto any = db_.prepare("SELECT 1 FROM " + quoted_ + " WHERE Num >= ?1 LIMIT 1");
    any->bind(1, int64_t{1});
    // With no numbered row the count restarts at 1; otherwise the last Num, even 0 or below, is
    // followed by its successor, e.g. 0 gives 1 and -5 gives -4.
    if (!any->step()) return 1;
  }
  // At kMaxNum the next number would not fit; the lower check refuses a stored Num whose successor
  // would still be below 32 bits.
  if (lastNum >= kMaxNum)
    throw StoreError(StoreError::Kind::NumOutOfRange, messages::storeTableFull(db_.path(), name_));
  if (lastNum < kMinNum - 1)
    throw StoreError(StoreError::Kind::NumOutOfRange, messages::storeLastNumOutOfRange(db_.path(), name_));
  return static_cast<int32_t>(lastNum + 1);
}

int32_t KasiraTable::append(const StoredPerson& p) {
  // The new row's key is the last one's plus one, given here: past the largest key
  // SQLite would pick a free one at random, which would list the row among the others.
  auto last = db_.prepare("SELECT " + kSeq + ", Num FROM " + quoted_ + " ORDER BY " + kSeq + " DESC LIMIT 1");
  // An empty table starts at key 1 and Num 1.
  int64_t seq = 1;
  int32_t num = 1;
  if (last->step()) {
    // The largest 64-bit key has no successor, so the table counts as full.
    if (last->integer(0) == std::numeric_limits<int64_t>::max())
      throw StoreError(StoreError::Kind::OrderFull, messages::storeOrderFull(db_.path(), name_));
    seq = last->integer(0) + 1;
    num = nextNum(last->integer(1));
  }
  std::string placeholders;
  // The placeholders cover listedColumns, count plus one: the person's columns, then Num, then the
  // key, bound in that order below.
  for (std::size_t i = 1; i <= kStoreColumnCount + 1; ++i) placeholders += (i == 1 ? "?" : ", ?") + std::to_string(i);
  auto insert = db_.prepare("INSERT INTO " + quoted_ + " (" + listedColumns() + ") VALUES (" + placeholders + ")");
  const int bound = bindPerson(*insert, p);
  insert->bind(bound + 1, int64_t{num});
  insert->bind(bound + 2, seq);
  insert->step();
  return num;
}

}  // namespace tavi

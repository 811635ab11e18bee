/*
 * Carries out 登録 and 修正 for the data-creation window. Both start with checkEntry: takeEntry
 * applies the entry windows' checks, then the initial is checked against the list, and only then
 * is the chart looked up, so a refused entry never reaches the year data. refusedOutcome turns a
 * failed check into an outcome. Otherwise registerPerson writes the row through a ChartRowSink,
 * and updatePerson hands it to DBase::updateListedRecord and maps that result.
 */
#include "core/store/data_creation.h"

#include <algorithm>

#include "core/chart/chart_record.h"
#include "core/chart/chart_rows.h"
#include "core/store/dbase.h"
#include "core/store/store_chart_rows.h"
#include "core/store/stored_chart_row.h"

namespace tavi {
namespace {

// The typed person with the chart of the birth, to be filed under the initial, or
// why 登録 refuses it.
struct CheckedEntry {
  std::optional<ChartedPerson> charted;
  std::optional<EntryRefusal> refusal;  // neither set: the initial is none of the list
};

CheckedEntry checkEntry(const YearDataFolder& folder, const EntryTexts& texts, const EntryOptions& options,
                        std::string_view initial) {
  auto taken = takeEntry(texts, options);
  // The entry's own checks come first, so an entry that fails those and also has a bad initial
  // reports the refusal.
  if (auto* refused = std::get_if<EntryRefusal>(&taken)) return {std::nullopt, *refused};
  // Returns with neither member set, which refusedOutcome turns into InvalidInitial.
  if (!DataKasiraTrue(initial)) return {};
  ChartedPerson charted{std::get<PersonEntry>(taken), {}};
  charted.person.initialCode = initial;
  charted.chart = loadPersonChart(folder, charted.person);
  return {std::move(charted), std::nullopt};
}

// The outcome of a refused entry; nullopt when the entry passed.
template <typename Outcome>
std::optional<Outcome> refusedOutcome(const CheckedEntry& checked) {
  if (checked.charted) return std::nullopt;
  Outcome outcome;
  // Refused when a refusal was recorded, InvalidInitial when the entry failed only the initial
  // check.
  outcome.kind = checked.refusal ? Outcome::Kind::Refused : Outcome::Kind::InvalidInitial;
  outcome.refusal = checked.refusal;
  return outcome;
}

// An outcome of that kind naming the place of the person: the table and its Num.
template <typename Outcome>
Outcome outcomeAt(typename Outcome::Kind kind, std::string_view initial, int32_t num) {
  Outcome outcome;
  outcome.kind = kind;
  outcome.initial = initial;
  outcome.num = num;
  return outcome;
}

}  // namespace

// 56 entries; repeated initials do no harm because DataKasiraTrue only tests whether a text is in
// the list.
const std::array<std::string_view, 56> kInitialListEntries = {
    "",   "A",  "I",  "U",  "E",  "O",  "KA", "KI", "KU", "KE", "KO", "SA", "SI", "SU", "SE", "SO", "TA", "TI", "TU",
    "TE", "TO", "NA", "NI", "NU", "NE", "NO", "NA", "NI", "NU", "NE", "NO", "HA", "HI", "HU", "HE", "HO", "MA", "MI",
    "MU", "ME", "MO", "YA", "I",  "YU", "E",  "YO", "RA", "RI", "RU", "RE", "RO", "WA", "I",  "U",  "E",  "WO"};

bool DataKasiraTrue(std::string_view text) {
  // The search starts at entry 1, so entry 0 never matches.
  return std::find(kInitialListEntries.begin() + 1, kInitialListEntries.end(), text) != kInitialListEntries.end();
}

RegisterOutcome registerPerson(const YearDataFolder& folder, DBase& store, const EntryTexts& texts,
                               const EntryOptions& options, std::string_view initial) {
  StoreChartRows rows(store);
  // Wraps the store in StoreChartRows so that lastNum can report the Num the append got, which the
  // sink overload cannot tell.
  RegisterOutcome outcome = registerPerson(folder, rows, texts, options, initial);
  outcome.num = rows.lastNum();
  return outcome;
}

RegisterOutcome registerPerson(const YearDataFolder& folder, ChartRowSink& rows, const EntryTexts& texts,
                               const EntryOptions& options, std::string_view initial) {
  const CheckedEntry checked = checkEntry(folder, texts, options, initial);
  if (auto refused = refusedOutcome<RegisterOutcome>(checked)) return *refused;
  // A span of the one checked person.
  rows.writeChartRows({&*checked.charted, 1});
  // Num 0 here; the DBase overload fills it in afterwards.
  return outcomeAt<RegisterOutcome>(RegisterOutcome::Kind::Stored, initial, 0);
}

UpdatePersonOutcome updatePerson(const YearDataFolder& folder, DBase& store, std::string_view initial,
                                 const RecordIdentity& record, const EntryTexts& texts, const EntryOptions& options,
                                 std::string_view newInitial) {
  using Kind = UpdatePersonOutcome::Kind;
  const CheckedEntry checked = checkEntry(folder, texts, options, newInitial);
  if (auto refused = refusedOutcome<UpdatePersonOutcome>(checked)) return *refused;
  // The checked person and chart become a stored row, and the check of the listed record and the
  // write happen inside DBase in one transaction.
  const UpdateOutcome updated = store.updateListedRecord(
      initial, record, newInitial, chartRow(checked.charted->person, checked.charted->chart));
  switch (updated.kind) {
    // NotFound and Changed carry no initial and no Num.
    case UpdateOutcome::Kind::NotFound: return outcomeAt<UpdatePersonOutcome>(Kind::NotFound, {}, 0);
    case UpdateOutcome::Kind::Changed: return outcomeAt<UpdatePersonOutcome>(Kind::Changed, {}, 0);
    case UpdateOutcome::Kind::Updated: break;
  }
  return outcomeAt<UpdatePersonOutcome>(Kind::Updated, newInitial, updated.num);
}

}  // namespace tavi

#include "core/store/data_creation.h"

#include <algorithm>

#include "core/platform/fixed_text.h"
#include "core/shell/reading_state.h"

namespace tavi {

const std::array<std::string_view, 56> kInitialListEntries = {
    "",   "A",  "I",  "U",  "E",  "O",  "KA", "KI", "KU", "KE", "KO", "SA", "SI", "SU", "SE", "SO", "TA", "TI", "TU",
    "TE", "TO", "NA", "NI", "NU", "NE", "NO", "NA", "NI", "NU", "NE", "NO", "HA", "HI", "HU", "HE", "HO", "MA", "MI",
    "MU", "ME", "MO", "YA", "I",  "YU", "E",  "YO", "RA", "RI", "RU", "RE", "RO", "WA", "I",  "U",  "E",  "WO"};

bool DataKasiraTrue(std::string_view text) {
  return std::find(kInitialListEntries.begin() + 1, kInitialListEntries.end(), text) != kInitialListEntries.end();
}

std::optional<EntryBox> firstRefusedBox(const PersonEntry& typed) {
  struct Range {
    EntryBox box;
    int16_t value, low, high;
  };
  const Range ranges[] = {
      {EntryBox::Year, typed.birthYear, 0, 3000},     {EntryBox::Month, typed.birthMonth, 1, 12},
      {EntryBox::Day, typed.birthDay, 1, 31},         {EntryBox::Hour, typed.birthHour, 0, 24},
      {EntryBox::Minute, typed.birthMinute, 0, 60},   {EntryBox::WorkSuccess, typed.workSuccess, 1, 5},
      {EntryBox::Looks, typed.looks, 1, 5},
  };
  for (const Range& r : ranges)
    if (r.value < r.low || r.value > r.high) return r.box;
  return std::nullopt;
}

RegisterOutcome registerPerson(ReadingState& state, std::string_view programFolder, ChartRowSink& rows,
                               const PersonEntry& typed, int16_t eraOffset, std::string_view initial) {
  PersonEntry& person = state.person1;
  person = typed;
  person.surname = fixedText(typed.surname);
  person.givenName = fixedText(typed.givenName);
  person.birthplace = fixedText(typed.birthplace);
  if (auto box = firstRefusedBox(person)) return {RegisterOutcome::Kind::InvalidData, *box};
  person.birthYear = static_cast<int16_t>(person.birthYear + eraOffset);
  if (!DataKasiraTrue(initial)) return {RegisterOutcome::Kind::InvalidInitial};
  state.currentInitial = initial;
  person.initialCode = initial;
  loadPartnerChart(state, programFolder, rows);
  return {RegisterOutcome::Kind::Stored};
}

}  // namespace tavi

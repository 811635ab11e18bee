#include "core/store/data_creation.h"

#include <algorithm>

#include "core/state/reading_state.h"

namespace tavi {

const std::array<std::string_view, 56> kInitialListEntries = {
    "",   "A",  "I",  "U",  "E",  "O",  "KA", "KI", "KU", "KE", "KO", "SA", "SI", "SU", "SE", "SO", "TA", "TI", "TU",
    "TE", "TO", "NA", "NI", "NU", "NE", "NO", "NA", "NI", "NU", "NE", "NO", "HA", "HI", "HU", "HE", "HO", "MA", "MI",
    "MU", "ME", "MO", "YA", "I",  "YU", "E",  "YO", "RA", "RI", "RU", "RE", "RO", "WA", "I",  "U",  "E",  "WO"};

bool DataKasiraTrue(std::string_view text) {
  return std::find(kInitialListEntries.begin() + 1, kInitialListEntries.end(), text) != kInitialListEntries.end();
}

RegisterOutcome registerPerson(ReadingState& state, std::string_view programFolder, ChartRowSink& rows,
                               const EntryTexts& texts, const EntryOptions& options, std::string_view initial) {
  auto taken = takeEntry(texts, options);
  if (auto* refused = std::get_if<EntryRefusal>(&taken)) return {RegisterOutcome::Kind::Refused, *refused};
  if (!DataKasiraTrue(initial)) return {RegisterOutcome::Kind::InvalidInitial, std::nullopt};
  state.person1 = std::get<PersonEntry>(taken);
  state.currentInitial = initial;
  state.person1.initialCode = initial;
  loadPartnerChart(state, programFolder, rows);
  return {RegisterOutcome::Kind::Stored, std::nullopt};
}

}  // namespace tavi

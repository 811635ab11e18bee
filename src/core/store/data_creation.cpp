#include "core/store/data_creation.h"

#include <algorithm>

#include "core/chart/chart_record.h"
#include "core/chart/chart_rows.h"

namespace tavi {

const std::array<std::string_view, 56> kInitialListEntries = {
    "",   "A",  "I",  "U",  "E",  "O",  "KA", "KI", "KU", "KE", "KO", "SA", "SI", "SU", "SE", "SO", "TA", "TI", "TU",
    "TE", "TO", "NA", "NI", "NU", "NE", "NO", "NA", "NI", "NU", "NE", "NO", "HA", "HI", "HU", "HE", "HO", "MA", "MI",
    "MU", "ME", "MO", "YA", "I",  "YU", "E",  "YO", "RA", "RI", "RU", "RE", "RO", "WA", "I",  "U",  "E",  "WO"};

bool DataKasiraTrue(std::string_view text) {
  return std::find(kInitialListEntries.begin() + 1, kInitialListEntries.end(), text) != kInitialListEntries.end();
}

RegisterOutcome registerPerson(const YearDataFolder& folder, ChartRowSink& rows, const EntryTexts& texts,
                               const EntryOptions& options, std::string_view initial) {
  auto taken = takeEntry(texts, options);
  if (auto* refused = std::get_if<EntryRefusal>(&taken)) return {RegisterOutcome::Kind::Refused, *refused};
  if (!DataKasiraTrue(initial)) return {RegisterOutcome::Kind::InvalidInitial, std::nullopt};
  ChartedPerson charted{std::get<PersonEntry>(taken), {}};
  charted.person.initialCode = initial;
  charted.chart = loadPersonChart(folder, charted.person);
  rows.writeChartRows({&charted, 1});
  return {RegisterOutcome::Kind::Stored, std::nullopt};
}

}  // namespace tavi

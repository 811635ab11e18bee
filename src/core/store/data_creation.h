#pragma once
// 登録 of the data-creation window: the checks of the typed person and of the
// initial, then the chart lookup and the append of the person's row.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/entry/entry_check.h"

namespace tavi {

class ChartRowSink;
class YearDataFolder;

// The initial list of the window: entry 0 empty, then the initials of the kana
// chart row by row (some rows repeat), ending with "WO".
extern const std::array<std::string_view, 56> kInitialListEntries;

// True when the text equals one of list entries 1 to 55 (case-sensitive).
bool DataKasiraTrue(std::string_view text);

struct RegisterOutcome {
  enum class Kind { Stored, Refused, InvalidInitial };
  Kind kind = Kind::Stored;
  std::optional<EntryRefusal> refusal;  // for Refused: the field and its message
};

// 登録: takes the typed boxes and options with the checks of the entry windows,
// checks the initial, then looks the chart up and appends the person's row, under
// the initial, through `rows`. Nothing is stored when a check fails. Throws
// YearDataError or StoreError when the lookup or the append fails.
RegisterOutcome registerPerson(const YearDataFolder& folder, ChartRowSink& rows, const EntryTexts& texts,
                               const EntryOptions& options, std::string_view initial);

}  // namespace tavi

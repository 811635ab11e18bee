#pragma once
// 登録 of the data-creation window and its 修正 of a stored person: the checks of the
// typed person and of the initial, then the chart lookup and the write of the
// person's row.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/entry/entry_check.h"
#include "core/store/store_listing.h"

namespace tavi {

class ChartRowSink;
class DBase;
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
  std::string initial;                  // for Stored: the table the person went to
  int32_t num = 0;                      // for Stored: the Num the row got there
};

// 登録: takes the typed boxes and options with the checks of the entry windows,
// checks the initial, then looks the chart up and appends the person's row to the
// initial's table. Nothing is stored when a check fails. Throws YearDataError or
// StoreError when the lookup or the append fails.
RegisterOutcome registerPerson(const YearDataFolder& folder, DBase& store, const EntryTexts& texts,
                               const EntryOptions& options, std::string_view initial);

// 登録 as above, appending through `rows`, which tells no Num (num stays 0).
RegisterOutcome registerPerson(const YearDataFolder& folder, ChartRowSink& rows, const EntryTexts& texts,
                               const EntryOptions& options, std::string_view initial);

struct UpdatePersonOutcome {
  enum class Kind { Updated, Refused, InvalidInitial, NotFound, Changed };
  Kind kind = Kind::Updated;
  std::optional<EntryRefusal> refusal;  // for Refused: the field and its message
  std::string initial;                  // for Updated: the table the person is now in
  int32_t num = 0;                      // for Updated: the person's Num there
};

// 修正: the checks and the chart lookup of 登録 for the typed person under newInitial,
// then the record a listing showed under `initial` rewritten with the person's row
// (DBase::updateListedRecord): in place under the same initial, moved to the end of
// newInitial's table otherwise. NotFound or Changed when another program deleted or
// replaced the record; nothing is written unless Updated. Throws as registerPerson.
UpdatePersonOutcome updatePerson(const YearDataFolder& folder, DBase& store, std::string_view initial,
                                 const RecordIdentity& record, const EntryTexts& texts, const EntryOptions& options,
                                 std::string_view newInitial);

}  // namespace tavi

#pragma once
// 登録 of the data-creation window: the checks of the typed person and of the
// initial, then the chart lookup and the append of the person's row.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/chart/chart_record.h"
#include "core/entry/person_entry.h"

namespace tavi {

struct ReadingState;

// The initial list of the window: entry 0 empty, then the initials of the kana
// chart row by row (some rows repeat), ending with "WO".
extern const std::array<std::string_view, 56> kInitialListEntries;

// True when the text equals one of list entries 1 to 55 (case-sensitive).
bool DataKasiraTrue(std::string_view text);

// The number boxes in the order 登録 checks them.
enum class EntryBox { Year, Month, Day, Hour, Minute, WorkSuccess, Looks };

// The first box whose number 登録 refuses (year as typed 0..3000, month 1..12,
// day 1..31, hour 0..24, minute 0..60, work success and looks 1..5); nullopt when all pass.
std::optional<EntryBox> firstRefusedBox(const PersonEntry& typed);

struct RegisterOutcome {
  enum class Kind { Stored, InvalidData, InvalidInitial };
  Kind kind = Kind::Stored;
  EntryBox box = EntryBox::Year;  // the refused box, for InvalidData
};

// Takes the typed person (birth year as typed in its era) into person1, checks the
// boxes and the initial, converts the year by eraOffset, then looks the chart up
// and appends the row through `rows` (loadPartnerChart), with currentInitial and
// person1.initialCode set to the initial. Nothing is stored when a check fails.
// Throws YearDataError or StoreError when the lookup or the append fails.
RegisterOutcome registerPerson(ReadingState& state, std::string_view programFolder, ChartRowSink& rows,
                               const PersonEntry& typed, int16_t eraOffset, std::string_view initial);

}  // namespace tavi

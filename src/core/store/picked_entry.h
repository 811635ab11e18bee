#pragma once
// The person a listed record stands for, as "①この番号の行データで鑑定" takes it from
// the shown texts of list columns 1 to 13.
#include <array>
#include <optional>
#include <string>

#include "core/entry/person_entry.h"

namespace tavi {

inline constexpr std::size_t kPickedColumns = 13;

// Fills `picked` from the texts of list columns 1 to 13 (姓 to 性別): names and
// birthplace into their 20-character fields, numbers rounded (halves to even) to
// 16-bit integers, the blood type, eldest-child and sex marks as their codes; the
// initial is not touched.
// A cell that cannot be taken so (a number that is missing, no number or outside 16
// bits, a mark that is none of its kind: only an edited or foreign store holds such)
// makes the record damaged: its list column, counted from 0, is returned and `picked`
// is left as it was, so that nothing is taken from another person or made up.
std::optional<std::size_t> takeListedRecord(PersonEntry& picked, const std::array<std::string, kPickedColumns>& cells);

}  // namespace tavi

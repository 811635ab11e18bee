#pragma once
// The person a listed record stands for, as "①この番号の行データで鑑定" takes it from
// the shown texts of list columns 1 to 13.
#include <array>
#include <string>

#include "core/entry/person_entry.h"

namespace tavi {

inline constexpr std::size_t kPickedColumns = 13;

// Fills `picked` from the texts of list columns 1 to 13 (姓 to 性別): names and
// birthplace into their 20-character fields, numbers as 16-bit integers, the blood
// type, eldest-child and sex marks as their codes. A mark or number that is none of
// its kind leaves its field as it was; the initial is not touched.
void takeListedRecord(PersonEntry& picked, const std::array<std::string, kPickedColumns>& cells);

}  // namespace tavi

/*
 * Turns the shown texts of one list record into a PersonEntry, all or nothing. A table of pointers
 * to members drives every numeric column through one parser. The blood type and the two marks are
 * checked next. Only when every cell is accepted are the names and birthplace filled and the copy
 * moved into the caller's entry.
 */
#include "core/store/picked_entry.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/platform/decimal_text.h"
#include "core/platform/fixed_text.h"
#include "core/store/blood_type.h"
#include "resources/texts/store_list_texts.h"

namespace tavi {
namespace {

// List columns (counted from 0) of the numbers, with their fields.
struct NumberColumn {
  std::size_t column;
  int16_t PersonEntry::*field;
};

// These are checked in this order, and before the blood, eldest and sex columns, so the column
// returned is the first bad one in check order, not the lowest: bad cells in columns 7 and 8
// report 8.
constexpr NumberColumn kNumberColumns[] = {
    {2, &PersonEntry::birthYear},    {3, &PersonEntry::birthMonth},  {4, &PersonEntry::birthDay},
    {5, &PersonEntry::birthHour},    {6, &PersonEntry::birthMinute}, {8, &PersonEntry::looks},
    {10, &PersonEntry::workSuccess},
};
constexpr std::size_t kBloodColumn = 7;
constexpr std::size_t kEldestColumn = 11;
constexpr std::size_t kSexColumn = 12;

// A listed number (the general format of a stored value, blanks around it allowed)
// rounded to a 16-bit integer; nullopt for anything else.
std::optional<int16_t> listedNumber(std::string_view cell) {
  while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (cell.empty() || ec != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value))
    return std::nullopt;
  // The bounds lie half a unit past the 16-bit range, so every accepted value rounds into it:
  // 32767.4 gives 32767 and -32768.4 gives -32768, while 32767.5 and -32768.5 are refused.
  if (value <= std::numeric_limits<int16_t>::min() - 0.5 || value >= std::numeric_limits<int16_t>::max() + 0.5)
    return std::nullopt;
  return static_cast<int16_t>(roundHalfEven(value));
}

std::optional<int16_t> mark(const std::string& cell, std::string_view one, std::string_view two) {
  if (cell == one) return 1;
  if (cell == two) return 2;
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> takeListedRecord(PersonEntry& picked, const std::array<std::string, kPickedColumns>& cells) {
  PersonEntry taken = picked;
  for (const NumberColumn& number : kNumberColumns) {
    auto value = listedNumber(cells[number.column]);
    if (!value) return number.column;
    taken.*(number.field) = *value;
  }
  constexpr int16_t kNoCode = 0;
  // The field is set to 0 first, and the blood type counts as read only if BloodTypeCode changes
  // it.
  taken.bloodType = kNoCode;
  BloodTypeCode(taken.bloodType, cells[kBloodColumn]);
  if (taken.bloodType == kNoCode) return kBloodColumn;
  auto eldest = mark(cells[kEldestColumn], texts::kEldestMark, texts::kNotEldestMark);
  if (!eldest) return kEldestColumn;
  auto sex = mark(cells[kSexColumn], texts::kMaleMark, texts::kFemaleMark);
  if (!sex) return kSexColumn;
  taken.eldestChild = *eldest;
  taken.sex = *sex;
  taken.surname = fixedText(cells[0]);
  taken.givenName = fixedText(cells[1]);
  taken.birthplace = fixedText(cells[9]);
  picked = std::move(taken);
  return std::nullopt;
}

}  // namespace tavi

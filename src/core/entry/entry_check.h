#pragma once
// Taking a person's typed data into a PersonEntry, with the checks of the
// entry windows, in their order.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/entry/person_entry.h"

namespace tavi {

enum class EntryField {
  Surname,
  GivenName,
  Year,
  Month,
  Day,
  Hour,
  Minute,
  WorkSuccess,
  Birthplace,
  Looks,
  Era,
  Sex,
  BloodType,
  EldestChild,
};

// The field's name as the command-line tool reports it ("month", "workSuccess", ...).
std::string_view entryFieldName(EntryField field);

// The texts of the entry fields, as typed.
struct EntryTexts {
  std::string surname, givenName, year, month, day, hour, minute, workSuccess, birthplace, looks;
};

// The option groups: the era by name and the codes of sex, blood type and eldest child.
struct EntryOptions {
  std::string era = "昭和";
  Sex sex = kMale;
  BloodType bloodType = kBloodA;
  EldestChild eldestChild = kNotEldest;
};

struct EntryRefusal {
  EntryField field;
  std::string message;
};

// Numbers are converted in field order (the first that is empty, no number or out
// of the 16-bit range refuses with the conversion message), then the typed values
// are checked in the order year, month, day, hour, minute, work success, looks
// ("データが不正です" naming the field); the era offset is added last, and a Western
// year the year data do not cover is refused in the year field.
std::variant<PersonEntry, EntryRefusal> takeEntry(const EntryTexts& texts, const EntryOptions& options);

}  // namespace tavi

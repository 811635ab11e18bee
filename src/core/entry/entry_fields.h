#pragma once
// The text fields of the person entry windows, in tab order, with the character
// maximum and keystroke filter of each.
#include <array>
#include <string_view>

#include "core/entry/entry_check.h"
#include "core/entry/key_filters.h"

namespace tavi {

struct EntryFieldSpec {
  EntryField field;
  std::string_view controlName;
  int maxCharacters;  // bounds every way text gets in, pasting included
  FieldFilter filter;
  bool hiraganaInput;  // the input method switches to hiragana in this field
};

inline constexpr std::array<EntryFieldSpec, 10> kEntryFieldSpecs = {{
    {EntryField::Surname, "Text1", 10, {9, false}, true},
    {EntryField::GivenName, "Text2", 10, {9, false}, true},
    {EntryField::Year, "Text3", 5, {4, true}, false},
    {EntryField::Month, "Text4", 3, {2, true}, false},
    {EntryField::Day, "Text5", 3, {2, true}, false},
    {EntryField::Hour, "Text6", 3, {2, true}, false},
    {EntryField::Minute, "Text7", 3, {2, true}, false},
    {EntryField::WorkSuccess, "Text8", 2, {1, true}, false},
    {EntryField::Birthplace, "Text10", 10, {9, false}, true},
    {EntryField::Looks, "Text11", 2, {1, true}, false},
}};

}  // namespace tavi

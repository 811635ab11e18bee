#include "core/store/picked_entry.h"

#include <limits>

#include "core/platform/decimal_text.h"
#include "core/platform/fixed_text.h"
#include "core/store/blood_type.h"
#include "resources/texts/store_list_texts.h"

namespace tavi {
namespace {

// The cell's numeric value rounded to a 16-bit integer; out of range leaves the field.
void takeNumber(int16_t& field, const std::string& cell) {
  double value = leadingNumber(cell);
  if (value > std::numeric_limits<int16_t>::min() - 0.5 && value < std::numeric_limits<int16_t>::max() + 0.5)
    field = static_cast<int16_t>(roundHalfEven(value));
}

void takeMark(int16_t& field, const std::string& cell, std::string_view one, std::string_view two) {
  if (cell == one)
    field = 1;
  else if (cell == two)
    field = 2;
}

}  // namespace

void takeListedRecord(PersonEntry& picked, const std::array<std::string, kPickedColumns>& cells) {
  picked.surname = fixedText(cells[0]);
  picked.givenName = fixedText(cells[1]);
  takeNumber(picked.birthYear, cells[2]);
  takeNumber(picked.birthMonth, cells[3]);
  takeNumber(picked.birthDay, cells[4]);
  takeNumber(picked.birthHour, cells[5]);
  takeNumber(picked.birthMinute, cells[6]);
  BloodTypeCode(picked.bloodType, cells[7]);
  takeNumber(picked.looks, cells[8]);
  picked.birthplace = fixedText(cells[9]);
  takeNumber(picked.workSuccess, cells[10]);
  takeMark(picked.eldestChild, cells[11], texts::kEldestMark, texts::kNotEldestMark);
  takeMark(picked.sex, cells[12], texts::kMaleMark, texts::kFemaleMark);
}

}  // namespace tavi

/*
 * Turns the typed texts and chosen options of a person entry into a PersonEntry, stopping at the
 * first refusal. Two tables drive the numeric part: kNumberFields pairs each text with the entry
 * member it fills, and kRangeChecks gives each member's inclusive bounds. The order of their rows
 * is the order in which fields are refused. The options are checked afterwards, and the era's
 * offset turns the typed year into the Western year, which must lie within the year data.
 */
#include "core/entry/entry_check.h"

#include "core/entry/data_years.h"
#include "core/entry/eras.h"
#include "core/platform/decimal_text.h"
#include "resources/texts/messages.h"

namespace tavi {
namespace {

EntryRefusal conversionError(EntryField field) { return {field, std::string(messages::kConversionError)}; }
EntryRefusal invalid(EntryField field) { return {field, std::string(messages::kInvalidData)}; }

// The numeric fields in the order they are taken.
struct NumberField {
  std::string EntryTexts::*text;
  EntryField field;
  int16_t PersonEntry::*member;
};

constexpr NumberField kNumberFields[] = {
    {&EntryTexts::year, EntryField::Year, &PersonEntry::birthYear},
    {&EntryTexts::month, EntryField::Month, &PersonEntry::birthMonth},
    {&EntryTexts::day, EntryField::Day, &PersonEntry::birthDay},
    {&EntryTexts::hour, EntryField::Hour, &PersonEntry::birthHour},
    {&EntryTexts::minute, EntryField::Minute, &PersonEntry::birthMinute},
    {&EntryTexts::workSuccess, EntryField::WorkSuccess, &PersonEntry::workSuccess},
    {&EntryTexts::looks, EntryField::Looks, &PersonEntry::looks},
};

struct RangeCheck {
  EntryField field;
  int16_t PersonEntry::*member;
  int16_t low, high;
};

// Bounds are inclusive and apply to the year as typed, before the era offset is added.
constexpr RangeCheck kRangeChecks[] = {
    {EntryField::Year, &PersonEntry::birthYear, 0, 3000},   {EntryField::Month, &PersonEntry::birthMonth, 1, 12},
    {EntryField::Day, &PersonEntry::birthDay, 1, 31},       {EntryField::Hour, &PersonEntry::birthHour, 0, 24},
    {EntryField::Minute, &PersonEntry::birthMinute, 0, 60}, {EntryField::WorkSuccess, &PersonEntry::workSuccess, 1, 5},
    {EntryField::Looks, &PersonEntry::looks, 1, 5},
};

}  // namespace

std::string_view entryFieldName(EntryField field) {
  switch (field) {
    case EntryField::Surname: return "surname";
    case EntryField::GivenName: return "givenName";
    case EntryField::Year: return "year";
    case EntryField::Month: return "month";
    case EntryField::Day: return "day";
    case EntryField::Hour: return "hour";
    case EntryField::Minute: return "minute";
    case EntryField::WorkSuccess: return "workSuccess";
    case EntryField::Birthplace: return "birthplace";
    case EntryField::Looks: return "looks";
    case EntryField::Era: return "era";
    case EntryField::Sex: return "sex";
    case EntryField::BloodType: return "bloodType";
    case EntryField::EldestChild: return "eldestChild";
  }
  // Reached only for a value outside the enumerators, which gets an empty name.
  return {};
}

std::variant<PersonEntry, EntryRefusal> takeEntry(const EntryTexts& texts, const EntryOptions& options) {
  PersonEntry entry;
  // The name texts go through fixedText unchecked, so they never cause a refusal.
  entry.surname = fixedText(texts.surname);
  entry.givenName = fixedText(texts.givenName);
  entry.birthplace = fixedText(texts.birthplace);
  for (const NumberField& number : kNumberFields) {
    auto value = parseInt16(texts.*(number.text));
    // The first failing conversion returns at once, so later fields are not parsed.
    if (!value) return conversionError(number.field);
    entry.*(number.member) = *value;
  }

  for (const RangeCheck& check : kRangeChecks) {
    int16_t v = entry.*(check.member);
    // The first out-of-range value in table order refuses, naming its field.
    if (v < check.low || v > check.high) return invalid(check.field);
  }

  auto offset = eraOffset(options.era);
  // An era name that is not in kEras is refused only after every number has passed its checks.
  if (!offset) return invalid(EntryField::Era);
  if (options.sex != kMale && options.sex != kFemale) return invalid(EntryField::Sex);
  if (options.bloodType < kBloodO || options.bloodType > kBloodB) return invalid(EntryField::BloodType);
  if (options.eldestChild != kEldest && options.eldestChild != kNotEldest) return invalid(EntryField::EldestChild);
  entry.sex = options.sex;
  entry.bloodType = options.bloodType;
  entry.eldestChild = options.eldestChild;
  // For example, 昭和 60 gives 1925 + 60 = 1985; a typed year of 0 to 3000 plus an offset of at most
  // 2018 stays within int16_t.
  entry.birthYear = static_cast<int16_t>(entry.birthYear + *offset);
  // The check is on the Western year, so 西暦 1700 or 令和 200 (2218) is refused here and the year
  // field is named.
  if (entry.birthYear < kFirstDataYear || entry.birthYear > kLastDataYear)
    return EntryRefusal{EntryField::Year, messages::birthYearOutsideData(entry.birthYear, kFirstDataYear, kLastDataYear)};
  // birthEra is set last, only on an entry that has passed every check.
  entry.birthEra = options.era;
  return entry;
}

}  // namespace tavi

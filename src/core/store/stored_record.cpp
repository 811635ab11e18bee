/*
 * Reads one stored row back into an entry and its chart, the reverse of chartRow. readStoredRecord
 * requires every person value: numbers go through number16, the blood, eldest-child and sex codes
 * through code, and the first value that fails ends the read as a DamagedColumn naming its column.
 * Chart values are read leniently by storedChart, falling back to empty or 0, and chartIntact says
 * whether the three looked-up codes are valid. chartRecordOf turns the stored chart into the
 * record a reading uses.
 */
#include "core/store/stored_record.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/entry/data_years.h"
#include "core/platform/decimal_text.h"
#include "core/platform/fixed_text.h"
#include "core/reading/reading_codes.h"
#include "core/store/store_connection.h"

namespace tavi {
namespace {

// Columns in table order, which is the order of the list columns.
struct Col {
  // Indices 0 to 30 match kStoreColumnNames and kColumnTypes; Num, the 32nd column, is not read.
  enum : int {
    Surname,
    GivenName,
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Blood,
    Looks,
    Birthplace,
    WorkSuccess,
    Eldest,
    Sex,
    BranchDay,
    BranchHour,
    BranchMinute,
    DayValue,
    Syu,
    Sei,
    Touyou,
    Seikuu1,
    Seikuu2,
    A1h,
    A1a,
    A1b,
    A1d,
    A90a,
    YoA,
    YoB,
    YoC,
    Seyou,
  };
};

bool isNumber(const StoreStatement& row, int column) {
  const auto type = row.type(column);
  // NULL and text values are not numbers, even when the text spells one.
  return type == StoreStatement::Type::Integer || type == StoreStatement::Type::Real;
}

// A stored number rounded to 16 bits; nothing for no number or one outside 16 bits.
std::optional<int16_t> number16(const StoreStatement& row, int column) {
  if (!isNumber(row, column)) return std::nullopt;
  const double value = row.real(column);
  // The bounds sit at the rounding point: 32767.4 rounds to 32767, while 32767.5, -32768.5, NaN
  // and infinities are refused.
  if (!std::isfinite(value) || value <= std::numeric_limits<int16_t>::min() - 0.5 ||
      value >= std::numeric_limits<int16_t>::max() + 0.5)
    return std::nullopt;
  // Halves go to even: 2.5 becomes 2, 3.5 becomes 4.
  return static_cast<int16_t>(roundHalfEven(value));
}

// A code of the set 1..last, stored as a number or as its decimal text.
template <typename Code>
std::optional<Code> code(const StoreStatement& row, int column, Code last) {
  std::optional<int16_t> value = number16(row, column);
  // The text is tried only when no number is stored: "3 " is trimmed to "3"; "10" and "03" are
  // refused as text.
  if (!value && row.type(column) == StoreStatement::Type::Text) {
    const std::string_view text = trimTrailingBlanks(row.text(column));
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') value = static_cast<int16_t>(text[0] - '0');
  }
  // The range test follows both routes, so a stored 0 or a code above last is damage either way.
  if (!value || *value < 1 || *value > last) return std::nullopt;
  return static_cast<Code>(*value);
}

std::string storedText(const StoreStatement& row, int column) {
  std::string text(row.text(column));
  // A lone blank is what spaceIfEmpty wrote for an empty text, so it reads back as empty; other
  // texts keep their blanks.
  return text == " " ? std::string() : text;
}

StoredChart storedChart(const StoreStatement& row) {
  StoredChart c;
  c.seiNumber = storedText(row, Col::Sei);
  c.touyouCode = storedText(row, Col::Touyou);
  c.syuCode = storedText(row, Col::Syu);
  c.branchDay = storedText(row, Col::BranchDay);
  // Missing or out-of-range chart numbers become 0 instead of damage; only the person's values are
  // checked.
  c.branchHour = number16(row, Col::BranchHour).value_or(0);
  c.branchMinute = number16(row, Col::BranchMinute).value_or(0);
  c.seikuu1 = storedText(row, Col::Seikuu1);
  c.seikuu2 = storedText(row, Col::Seikuu2);
  c.a1h = storedText(row, Col::A1h);
  c.a1a = storedText(row, Col::A1a);
  c.a1b = storedText(row, Col::A1b);
  c.a1d = storedText(row, Col::A1d);
  c.a90a = storedText(row, Col::A90a);
  c.yoA = storedText(row, Col::YoA);
  c.yoB = storedText(row, Col::YoB);
  c.yoC = storedText(row, Col::YoC);
  c.seyouFirstCharacter = number16(row, Col::Seyou).value_or(0);
  c.dayValue = isNumber(row, Col::DayValue) ? row.real(Col::DayValue) : 0;
  return c;
}

}  // namespace

StoredRead readStoredRecord(const StoreStatement& row) {
  StoredRecord r;
  PersonEntry& p = r.person;
  // Pairs each required numeric column with the PersonEntry member it fills, so one loop checks
  // all seven.
  struct NumberField {
    int column;
    int16_t PersonEntry::*field;
  };
  for (auto [column, field] : {NumberField{Col::Year, &PersonEntry::birthYear},
                               {Col::Month, &PersonEntry::birthMonth},
                               {Col::Day, &PersonEntry::birthDay},
                               {Col::Hour, &PersonEntry::birthHour},
                               {Col::Minute, &PersonEntry::birthMinute},
                               {Col::Looks, &PersonEntry::looks},
                               {Col::WorkSuccess, &PersonEntry::workSuccess}}) {
    std::optional<int16_t> value = number16(row, column);
    // The first damaged column in this order is reported; later columns are not examined.
    if (!value) return DamagedColumn{static_cast<std::size_t>(column)};
    p.*field = *value;
  }
  // A year outside the year data cannot be read: looked up, it would end the program.
  if (p.birthYear < kFirstDataYear || p.birthYear > kLastDataYear) return DamagedColumn{Col::Year};
  const auto blood = code(row, Col::Blood, kBloodB);
  if (!blood) return DamagedColumn{Col::Blood};
  const auto eldest = code(row, Col::Eldest, kNotEldest);
  if (!eldest) return DamagedColumn{Col::Eldest};
  const auto sex = code(row, Col::Sex, kFemale);
  if (!sex) return DamagedColumn{Col::Sex};
  // The codes are assigned only after all three are found valid.
  p.bloodType = *blood;
  p.eldestChild = *eldest;
  p.sex = *sex;
  p.surname = fixedText(row.text(Col::Surname));
  p.givenName = fixedText(row.text(Col::GivenName));
  p.birthplace = fixedText(row.text(Col::Birthplace));

  r.chart = storedChart(row);
  // Each lookup gives 0 for a code outside its set; a chart with one such code is still returned,
  // but not intact.
  r.chartIntact =
      seiValue(r.chart.seiNumber) != 0 && touyouValue(r.chart.touyouCode).group != 0 && syuIndex(r.chart.syuCode) != 0;
  return r;
}

ChartRecord chartRecordOf(const StoredChart& s) {
  ChartRecord c;
  // seyouFirstCharacter and dayValue are not copied into the record.
  c.seiNumber = s.seiNumber;
  c.touyouCode = s.touyouCode;
  c.syuCode = s.syuCode;
  c.branchDay = s.branchDay;
  c.branchHour = s.branchHour;
  c.branchMinute = s.branchMinute;
  c.seikuu1 = s.seikuu1;
  c.seikuu2 = s.seikuu2;
  c.a1h = s.a1h;
  c.a1a = s.a1a;
  c.a1b = s.a1b;
  c.a1d = s.a1d;
  c.a90a = s.a90a;
  c.yoA = s.yoA;
  c.yoB = s.yoB;
  c.yoC = s.yoC;
  return c;
}

}  // namespace tavi

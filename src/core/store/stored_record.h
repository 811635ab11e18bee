#pragma once
// A stored person read back by the values the store holds (not by the texts a list shows):
// the entry as it was stored and the chart columns stored with it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "core/chart/day_record.h"
#include "core/entry/person_entry.h"

namespace tavi {

class StoreStatement;

// The chart columns of a stored row, texts as stored with a lone blank read as empty.
struct StoredChart {
  std::string seiNumber;   // A78AD, the sign as corrected for the birth time
  std::string touyouCode;  // A3FD
  std::string syuCode;     // A71AD
  std::string branchDay;   // A71FD
  int16_t branchHour = 0;  // A71A2
  int16_t branchMinute = 0;
  std::string seikuu1, seikuu2;     // A73AD, A73BD
  std::string a1h, a1a, a1b, a1d;   // A1HD, A1AD, A1BD, A1DD
  std::string a90a;                 // A90AD
  std::string yoA, yoB, yoC;        // A2ED, A2FD, A2GD
  int16_t seyouFirstCharacter = 0;  // AA8: the CP932 code of the sign name's first character
  double dayValue = 0;              // A2XP: the day number of the birth plus its time of day

  bool operator==(const StoredChart&) const = default;
};

struct StoredRecord {
  PersonEntry person;  // its initial is the table's, left empty here; the era is not stored
  StoredChart chart;
  // The sign, the one-letter code and the 27-valued code are within their sets: a reading
  // can be made from the stored chart.
  bool chartIntact = false;
};

// A stored value that is none of its column's values — a number missing, no number or
// outside 16 bits, a code outside its set, a birth year the year data do not cover — by
// its list column (counted from 0). Only an edited or foreign store holds such a value.
struct DamagedColumn {
  std::size_t column;
};

using StoredRead = std::variant<StoredRecord, DamagedColumn>;

// The 31 stored columns of a row, in table order from the statement's first column. Numbers
// are rounded (halves to even) to 16-bit integers. A damaged value of the person is said as
// its column; damaged chart codes only leave the chart not intact, since a reading from the
// windows looks the chart up in the year data.
StoredRead readStoredRecord(const StoreStatement& row);

// The chart record a reading takes, filled from the stored columns (the sign name itself is
// not stored: empty).
ChartRecord chartRecordOf(const StoredChart& chart);

}  // namespace tavi

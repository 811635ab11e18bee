#pragma once
// The 160 items of a day's record, from the almanac and the Sun's and the Moon's
// positions at the start of the day. DATA-NOTES.md beside the tool describes each item.
#include <vector>

#include "core/chart/day_record.h"
#include "tools/yeardata/calendar/almanac.h"
#include "tools/yeardata/calendar/ephemeris.h"

namespace tavi::yeardata {

class DayRecordBuilder {
 public:
  // Both must outlive the builder; the ephemeris belongs to the calling thread.
  DayRecordBuilder(const Almanac& almanac, const Ephemeris& ephemeris) : almanac_(almanac), ephemeris_(ephemeris) {}

  DayRecord build(int dayNumber) const;
  // Every day of a year of the almanac, from 1 January.
  std::vector<DayRecord> buildYear(int year) const;

 private:
  const Almanac& almanac_;
  const Ephemeris& ephemeris_;
};

}  // namespace tavi::yeardata

#pragma once
// The row a stored person is written as: the entry, the chart and the day value
// of the moment of birth.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/chart/day_record.h"
#include "core/entry/person_entry.h"
#include "core/store/stored_person.h"

namespace tavi {

// The Julian Day Number of a Gregorian date (exact from 1583 on).
int32_t dayNumber(int32_t year, int32_t month, int32_t day);

// Day number of the date plus hour / 24 plus minute / 1440, the clock time as entered.
double birthDayValue(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute);

// A single blank for an empty text, the text itself otherwise.
std::string spaceIfEmpty(std::string_view text);

// The row of a person and the person's chart.
StoredPerson chartRow(const PersonEntry& person, const ChartRecord& chart);

}  // namespace tavi

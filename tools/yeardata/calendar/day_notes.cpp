/*
 * Maps calendar positions to note names by index arithmetic into the tables in calendar_names.h.
 */
#include "tools/yeardata/calendar/day_notes.h"

#include "tools/yeardata/calendar/calendar_names.h"
#include "tools/yeardata/calendar/civil_date.h"

namespace tavi::yeardata {

std::string rokuyouName(int lunarMonth, int lunarDay) { return kRokuyouNames[(lunarMonth + lunarDay) % 6]; }

// Adding 12 keeps the index non-negative when the day's branch is below the month's.
std::string chokuName(int dayBranch, int monthBranch) { return kChokuNames[(dayBranch - monthBranch + 12) % 12]; }

std::string weekdayName(int dayNumber) { return kWeekdayNames[weekday(dayNumber)]; }

// Longitude 270 gives (9 + 3) % 12 + 1 = 1 (山羊座), and longitude 0 gives 4 (牡羊座).
int signNumberOfTerm(int principalLongitude) { return (principalLongitude / 30 + 3) % 12 + 1; }

std::string signName(int signNumber) { return kSignNames[signNumber - 1]; }

}  // namespace tavi::yeardata

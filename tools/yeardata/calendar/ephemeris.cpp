/*
 * Wraps Swiss Ephemeris for Sun and Moon longitudes, solar crossings and Delta T. The constructor
 * sets the file path and probes both bodies at both ends of the generator's span, so missing files
 * throw EphemerisError at construction rather than mid-run. position rejects both library errors
 * and results that did not come from the files, and the destructor calls swe_close.
 */
#include "tools/yeardata/calendar/ephemeris.h"

#include <swephexp.h>

#include "tools/yeardata/calendar/civil_date.h"

namespace tavi::yeardata {
namespace {

// SEFLG_SPEED asks for the speeds that fill values[3].
constexpr int kFlags = SEFLG_SWIEPH | SEFLG_SPEED;

// The generator works from autumn 1799 to early 2101; both ends must come from the files.
const CivilDate kCoverageChecks[] = {{1799, 1, 1}, {2101, 12, 31}};

}  // namespace

std::string Ephemeris::defaultFolder() { return TAVI_EPHEMERIS_FOLDER; }

Ephemeris::Ephemeris(const std::string& folder) : folder_(folder) {
  swe_set_ephe_path(folder_.c_str());
  for (const CivilDate& date : kCoverageChecks) {
    // Probes JST midnight of 1 January 1799 and 31 December 2101.
    double jd = jstMidnight(dayNumber(date));
    position(SE_SUN, jd);
    position(SE_MOON, jd);
  }
}

Ephemeris::~Ephemeris() { swe_close(); }

Motion Ephemeris::position(int body, double jdUt) const {
  double values[6] = {};
  char error[AS_MAXCH] = "";
  // The returned flags are negative on error, and they lack SEFLG_SWIEPH when the library used a
  // different source.
  int32 flags = swe_calc_ut(jdUt, body, kFlags, values, error);
  if (flags < 0) throw EphemerisError(std::string("Swiss Ephemeris: ") + error);
  // Without its files Swiss Ephemeris falls back to an analytical theory; refuse that.
  if ((flags & SEFLG_SWIEPH) == 0)
    throw EphemerisError("the ephemeris files for this date are missing in " + folder_ +
                         " (install Debian's swe-standard-data)");
  // values[0] is the longitude and values[3] its daily speed.
  return Motion{values[0], values[3]};
}

Motion Ephemeris::sun(double jdUt) const { return position(SE_SUN, jdUt); }

Motion Ephemeris::moon(double jdUt) const { return position(SE_MOON, jdUt); }

double Ephemeris::sunCrossing(double longitude, double jdUt) const {
  char error[AS_MAXCH] = "";
  double result = swe_solcross_ut(longitude, jdUt, SEFLG_SWIEPH, error);
  // A result earlier than jdUt signals failure, since a crossing after jdUt cannot precede it.
  if (result < jdUt) throw EphemerisError(std::string("Swiss Ephemeris: ") + error);
  return result;
}

double Ephemeris::deltaTSeconds(double jdUt) const {
  char error[AS_MAXCH] = "";
  // The library gives Delta T in days; multiplying by 86400 turns it into seconds.
  return swe_deltat_ex(jdUt, SEFLG_SWIEPH, error) * 86400.0;
}

}  // namespace tavi::yeardata

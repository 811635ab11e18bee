#include "tools/yeardata/calendar/solar_terms.h"

#include "tools/yeardata/calendar/civil_date.h"

namespace tavi::yeardata {
namespace {

constexpr double kTropicalYear = 365.2422;
// The search starts this many days before the mean instant; the true instant differs
// from the mean one by at most about two days.
constexpr double kSearchLead = 10.0;

}  // namespace

std::vector<SolarTerm> solarTermsFromEquinox(const Ephemeris& ephemeris, int year) {
  double meanEquinox = jstMidnight(dayNumber({year, 3, 20}));
  std::vector<SolarTerm> terms;
  terms.reserve(24);
  for (int index = 0; index < 24; ++index) {
    double start = meanEquinox + kTropicalYear * index / 24.0 - kSearchLead;
    terms.push_back(SolarTerm{index, ephemeris.sunCrossing(15.0 * index, start)});
  }
  return terms;
}

}  // namespace tavi::yeardata

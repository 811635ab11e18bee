#pragma once
// The 24 solar terms (二十四節気): the instants at which the Sun's apparent longitude
// reaches a multiple of 15 degrees. The terms at multiples of 30 degrees are the
// principal terms (中気), which are also the Sun's entries into the signs; the others
// are the sectional terms (節気) that begin the months of the sexagenary month cycle.
#include <vector>

#include "tools/yeardata/calendar/ephemeris.h"

namespace tavi::yeardata {

struct SolarTerm {
  int index = 0;  // 0 to 23: the Sun's longitude is 15 * index degrees (0 is 春分)
  double jdUt = 0;

  int longitude() const { return 15 * index; }
  bool principal() const { return index % 2 == 0; }
};

// The 24 terms from the spring equinox of the year on (indices 0 to 23), in time order.
// Each term is searched from its own mean instant, so its result does not depend on
// which other terms are computed or in which order.
std::vector<SolarTerm> solarTermsFromEquinox(const Ephemeris& ephemeris, int year);

}  // namespace tavi::yeardata

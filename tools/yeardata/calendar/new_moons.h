#pragma once
// New moons: the instants at which the Moon's apparent longitude equals the Sun's.
#include "tools/yeardata/calendar/ephemeris.h"

namespace tavi::yeardata {

// The number of the lunation whose mean new moon lies nearest to jdUt (lunation 0 is
// the new moon of 6 January 2000).
int lunationNear(double jdUt);

// The true new moon of a lunation, found from its mean instant; the result depends on
// the lunation number only.
double newMoonOfLunation(const Ephemeris& ephemeris, int lunation);

}  // namespace tavi::yeardata

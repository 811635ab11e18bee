#include "tools/yeardata/calendar/new_moons.h"

#include <swephexp.h>

#include <cmath>

namespace tavi::yeardata {
namespace {

constexpr double kMeanNewMoon2000 = 2451550.09766;  // mean new moon of lunation 0
constexpr double kSynodicMonth = 29.530588861;
constexpr double kTolerance = 1e-8;  // days, about a millisecond
constexpr int kMaxSteps = 20;

}  // namespace

int lunationNear(double jdUt) { return static_cast<int>(std::lround((jdUt - kMeanNewMoon2000) / kSynodicMonth)); }

double newMoonOfLunation(const Ephemeris& ephemeris, int lunation) {
  // Newton's method on the Moon's elongation, which grows steadily by about 12
  // degrees a day; the mean instant lies within a day of the true one.
  double t = kMeanNewMoon2000 + kSynodicMonth * lunation;
  for (int step = 0; step < kMaxSteps; ++step) {
    Motion moon = ephemeris.moon(t);
    Motion sun = ephemeris.sun(t);
    double elongation = swe_difdeg2n(moon.longitude, sun.longitude);
    double change = -elongation / (moon.speed - sun.speed);
    t += change;
    if (std::fabs(change) < kTolerance) return t;
  }
  throw EphemerisError("the new moon of lunation " + std::to_string(lunation) + " did not converge");
}

}  // namespace tavi::yeardata

/*
 * Checks that Ephemeris refuses a folder without its data files, and that the positions, speeds
 * and Delta T it gives match known values.
 */
#include <gtest/gtest.h>

#include "tools/yeardata/calendar/civil_date.h"
#include "tools/yeardata/calendar/ephemeris.h"

namespace tavi::yeardata {
namespace {

TEST(Ephemeris, RefusesAFolderWithoutTheEphemerisFiles) {
  // Swiss Ephemeris would silently fall back to its analytical theory.
  EXPECT_THROW(Ephemeris("/nonexistent-ephemeris-folder"), EphemerisError);
}

TEST(Ephemeris, TheSunAndTheMoonMoveAtTheirUsualRates) {
  // The default constructor finds the ephemeris files on its own.
  Ephemeris ephemeris;
  double jd = jstMidnight(dayNumber({2000, 1, 1}));
  Motion sun = ephemeris.sun(jd);
  Motion moon = ephemeris.moon(jd);
  EXPECT_NEAR(sun.longitude, 279.48, 0.01);  // at 2000-01-01 00:00 JST
  EXPECT_NEAR(sun.speed, 1.02, 0.01);
  // Moon speed in degrees per day, within the bounds of its usual range.
  EXPECT_GT(moon.speed, 11.0);
  EXPECT_LT(moon.speed, 15.5);
}

TEST(Ephemeris, DeltaTOfKnownEpochs) {
  Ephemeris ephemeris;
  // Julian day 2451545.0 is noon UT on 2000-01-01.
  EXPECT_NEAR(ephemeris.deltaTSeconds(2451545.0), 63.8, 0.2);  // 2000
  EXPECT_NEAR(ephemeris.deltaTSeconds(jstMidnight(dayNumber({1900, 1, 1}))), -2.0, 1.0);
}

}  // namespace
}  // namespace tavi::yeardata

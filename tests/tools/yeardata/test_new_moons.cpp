/*
 * Checks that new moons found from lunation numbers match published instants to the minute, and
 * that the Moon then stands at the Sun's longitude.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/yeardata/calendar/civil_date.h"
#include "tools/yeardata/calendar/new_moons.h"

namespace tavi::yeardata {
namespace {

TEST(NewMoons, PublishedNewMoonsToTheMinute) {
  Ephemeris ephemeris;
  struct Case {
    CivilDate date;
    int hour, minute;  // JST
  };
  for (const Case& c : {Case{{2025, 1, 29}, 21, 36}, Case{{2017, 6, 24}, 11, 31}}) {
    // The published JST minute as a Julian day in UT.
    double published = jstMidnight(dayNumber(c.date)) + (c.hour * 60 + c.minute) / 1440.0;
    double found = newMoonOfLunation(ephemeris, lunationNear(published));
    // The difference in days times 1440 is in minutes, and must stay under one.
    EXPECT_LT(std::fabs(found - published) * 1440.0, 1.0) << c.date.year << "-" << c.date.month;
  }
}

TEST(NewMoons, TheMoonStandsAtTheSunsLongitude) {
  Ephemeris ephemeris;
  for (int lunation : {-2474, -1200, 0, 1234}) {  // 1800 to 2099
    double t = newMoonOfLunation(ephemeris, lunation);
    // remainder brings the difference into -180 to 180, so 359.9999° counts as near 0.
    double elongation = std::remainder(ephemeris.moon(t).longitude - ephemeris.sun(t).longitude, 360.0);
    EXPECT_NEAR(elongation, 0.0, 1e-6) << "lunation " << lunation;
    // lunationNear must give back the lunation that was asked for.
    EXPECT_EQ(lunationNear(t), lunation);
  }
}

}  // namespace
}  // namespace tavi::yeardata

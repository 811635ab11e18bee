/*
 * Checks the 24 solar terms from the March equinox of a year: four of 2025 against the published
 * instants, and for 1800 the order, the Sun's longitude at each term and the gaps between terms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/yeardata/calendar/civil_date.h"
#include "tools/yeardata/calendar/solar_terms.h"

namespace tavi::yeardata {
namespace {

// JST minute of a published instant as a Julian day in UT.
double publishedJst(CivilDate date, int hour, int minute) {
  // jstMidnight gives the UT Julian day at which the JST day begins. The minutes are added as
  // fractions of a day.
  return jstMidnight(dayNumber(date)) + (hour * 60 + minute) / 1440.0;
}

TEST(SolarTerms, EquinoxesAndSolsticesOf2025AsPublished) {
  Ephemeris ephemeris;
  // Term 0 is the March equinox and every 6th term is 90° further on, so 6, 12 and 18 are the June
  // solstice, the September equinox and the December solstice.
  std::vector<SolarTerm> terms = solarTermsFromEquinox(ephemeris, 2025);
  struct Case {
    int index;
    double published;
  };
  // The instants of the national astronomical observatory's almanac for 2025, in JST.
  for (const Case& c : {Case{0, publishedJst({2025, 3, 20}, 18, 1)}, Case{6, publishedJst({2025, 6, 21}, 11, 42)},
                        Case{12, publishedJst({2025, 9, 23}, 3, 19)}, Case{18, publishedJst({2025, 12, 22}, 0, 3)}}) {
    EXPECT_LT(std::fabs(terms[c.index].jdUt - c.published) * 1440.0, 1.0) << "term " << c.index;
  }
}

TEST(SolarTerms, TwentyFourTermsInOrderAtTheirLongitudes) {
  Ephemeris ephemeris;
  std::vector<SolarTerm> terms = solarTermsFromEquinox(ephemeris, 1800);
  ASSERT_EQ(terms.size(), 24u);
  for (std::size_t i = 0; i < terms.size(); ++i) {
    EXPECT_EQ(terms[i].index, static_cast<int>(i));
    // remainder keeps the check sound when the target longitude is 0 and the Sun is just below
    // 360.
    double offset = std::remainder(ephemeris.sun(terms[i].jdUt).longitude - terms[i].longitude(), 360.0);
    EXPECT_NEAR(offset, 0.0, 1e-5) << "term " << i;
    if (i > 0) {
      double gap = terms[i].jdUt - terms[i - 1].jdUt;
      // The Sun moves about a degree a day, so 15° takes between 14 and 16.5 days.
      EXPECT_GT(gap, 14.0);
      EXPECT_LT(gap, 16.5);
    }
  }
}

}  // namespace
}  // namespace tavi::yeardata

/*
 * Picks one side's person, scores, chart, liking text and blood letters out of a Reading, with the
 * other side's person, for the grid builders.
 */
#include "core/pair/reading_grids.h"

namespace tavi {

std::array<GridValue, 26> detailedGridColumn(const Reading& r, PairSide person) {
  return detailedGridColumnOf({r.person(person), r.person(otherSide(person)), r.scoresOf(person), r.chart(person),
                               r.likingTextOf(person), r.bloodLettersOf(person)});
}

std::array<GridValue, 10> compatibilityGridColumn(const Reading& r) {
  return compatibilityGridColumnOf(r.person1, r.person2, r.compat);
}

}  // namespace tavi

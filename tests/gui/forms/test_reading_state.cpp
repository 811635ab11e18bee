/*
 * Tests ResetReadingState and recordReading on a ReadingState. Reset puts every field that was set
 * back to its default, with name fields filled with twenty spaces, but keeps returnToMenu.
 * recordReading copies what a Reading computed into the state, with some text fields crossed
 * between the two people, and leaves writeFlag and returnToMenu as they were.
 */
#include "gui/forms/reading_state.h"

#include <gtest/gtest.h>

#include "sample_readings.h"

namespace tavi {
namespace {

TEST(ResetReadingState, EmptiesEverythingButTheWayBackToTheMenu) {
  ReadingState state;
  state.returnToMenu = 1;
  state.writeFlag = 1;
  state.person1.surname = "山田";
  state.person2.birthYear = 1970;
  state.currentInitial = "KA";
  state.chart1.seiNumber = "3";
  state.scores12.likingTotal = 212;
  state.experienced2 = true;
  state.compat.wavelengthLabel = "x";
  state.textP4 = "text";
  state.pickedEntry.looks = 3;

  ResetReadingState(state);

  ReadingState expected;
  expected.returnToMenu = 1;
  EXPECT_EQ(state.writeFlag, 0);
  EXPECT_EQ(state.person1, expected.person1);
  EXPECT_EQ(state.person1.surname, std::string(20, ' '));
  EXPECT_EQ(state.person2.birthplace, std::string(20, ' '));
  EXPECT_EQ(state.person2, PersonEntry{});
  // Fields from every group are checked, so a group left out of the reset fails here.
  EXPECT_EQ(state.currentInitial, "");
  EXPECT_EQ(state.chart1, DayRecord{});
  EXPECT_EQ(state.scores12, ScoreSet{});
  EXPECT_FALSE(state.experienced2);
  EXPECT_EQ(state.compat, CompatibilitySet{});
  EXPECT_EQ(state.textP4, "");
  EXPECT_EQ(state.pickedEntry, PersonEntry{});
  EXPECT_EQ(state.returnToMenu, 1);
}

TEST(RecordReading, TheRecordHoldsWhatTheReadingComputed) {
  const Reading reading = test::sampleReading();
  ReadingState state;
  state.returnToMenu = 1;
  state.writeFlag = 1;
  recordReading(state, reading);
  EXPECT_EQ(state.person1, reading.person1);
  EXPECT_EQ(state.chart2, reading.chart2);
  EXPECT_EQ(state.scores21, reading.scores21);
  EXPECT_EQ(state.compat, reading.compat);
  EXPECT_EQ(state.likingText2, reading.likingText2);
  // The numbering crosses: textP1 takes the heading of feeling21, not of a "feeling1" entry.
  EXPECT_EQ(state.textP1, reading.feeling21.heading);  // person 2 about person 1
  EXPECT_EQ(state.textP4, reading.feeling12.body);     // person 1 about person 2
  // compatText is the verdict followed directly by the bond, with no separator.
  EXPECT_EQ(state.compatText, reading.compatibility.verdict + reading.compatibility.bond);
  EXPECT_EQ(state.writeFlag, 1);  // the flow is the commands' own
  EXPECT_EQ(state.returnToMenu, 1);
}

}  // namespace
}  // namespace tavi

#pragma once
// The window layer's record of the current reading: one instance for the program's run,
// reset by each reading command, which copies into it what the modal windows return and
// the reading it computed.
#include <cstdint>
#include <string>

#include "core/chart/day_record.h"
#include "core/entry/person_entry.h"
#include "core/pair/reading.h"
#include "core/reading/score_set.h"

namespace tavi {

struct ReadingState {
  // Flow
  int16_t returnToMenu = 0;
  int16_t writeFlag = 0;

  // Persons and initials
  PersonEntry person1;
  PersonEntry person2;
  std::string initialPromptLabel;
  std::string currentInitial;

  // Year data and charts
  ChartRecord chart1;
  ChartRecord chart2;

  // Scores
  ScoreSet scores12;  // person 1 about person 2
  ScoreSet scores21;  // person 2 about person 1
  bool experienced1 = false;
  bool experienced2 = false;
  int16_t seiValue1 = 0;
  int16_t seiValue2 = 0;
  std::string bloodLetters1;
  std::string bloodLetters2;
  std::string fullName1;  // surname + given name, 40 characters
  std::string fullName2;
  CompatibilitySet compat;

  // Texts
  std::string likingText1;
  std::string likingText2;
  std::string textP1, textP2;  // heading and body: person 2 about person 1
  std::string textP3, textP4;  // heading and body: person 1 about person 2
  std::string verdictText;
  std::string bondText;
  std::string compatText;

  // The person taken from a listed stored record
  PersonEntry pickedEntry;
};

// Gives every field its empty value (zero, empty, or blanks for the fixed
// 20-character texts) except returnToMenu.
void ResetReadingState(ReadingState& state);

// Copies the reading into the record: persons, charts, scores and every text.
void recordReading(ReadingState& state, const Reading& reading);

}  // namespace tavi

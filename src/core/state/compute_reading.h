#pragma once
// The reading: both directions, the compatibility of the pair and the liking texts,
// written into the reading state.
#include <string>
#include <string_view>

namespace tavi {

struct ReadingState;

// Asks whether a person is experienced in love. The windows answer with an input
// box, the command-line tool from its input. Returns the text typed (empty for Cancel).
class ExperienceQuestions {
 public:
  virtual ~ExperienceQuestions() = default;
  virtual std::string ask(int person, std::string_view prompt, std::string_view title, std::string_view preset) = 0;
};

// An answer counts as experienced when its leading number is 1 or more.
bool isExperienced(std::string_view answer);

// Asks person 1's question, computes scores12, asks person 2's, computes scores21,
// then the compatibility and the liking texts. Needs person1, person2, chart1, chart2.
void ComputeReading(ReadingState& state, ExperienceQuestions& questions);

// The compatibility of the pair from the charts, entries and both score sets.
void ComputeCompatibility(ReadingState& state);

}  // namespace tavi

#pragma once
// The experience questions of a reading, asked with an input box.
#include "core/pair/compute_reading.h"

namespace tavi::gui {

// A modal input box with the prompt, title and preset answer, and the buttons OK and
// キャンセル; Cancel answers with an empty text.
class InputBoxQuestions final : public ExperienceQuestions {
 public:
  std::string ask(PairSide person, std::string_view prompt, std::string_view title, std::string_view preset) override;
};

}  // namespace tavi::gui

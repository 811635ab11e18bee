#pragma once
// The progress window of a long job as a screen reader hears it: its bar named by the job,
// and its label and bar moved on about ten times in the whole job, not at every step.
#include <string_view>

class QProgressDialog;

namespace tavi::gui {

// Gives the window a bar with the accessible name `name`.
void nameProgressBar(QProgressDialog& progress, std::string_view name);

// When a job's progress is worth telling: at its first step, whenever it reaches the next
// tenth, and at its end.
class ProgressSteps {
 public:
  bool due(long long done, long long total);

 private:
  int told_ = -1;  // the tenth last told
};

}  // namespace tavi::gui

/*
 * Names a progress bar for screen readers and decides which steps of a job are worth telling.
 */
#include "gui/platform/job_progress.h"

#include <QProgressBar>
#include <QProgressDialog>

#include "gui/platform/qt_text.h"

namespace tavi::gui {

void nameProgressBar(QProgressDialog& progress, std::string_view name) {
  auto* bar = new QProgressBar(&progress);
  bar->setAccessibleName(qs(name));
  progress.setBar(bar);
}

bool ProgressSteps::due(long long done, long long total) {
  if (total <= 0) return false;
  const int tenth = static_cast<int>(done * 10 / total);
  // Total 50: done 1 tells tenth 0, done 4 is skipped, done 5 tells 1.
  if (tenth <= told_ && done < total) return false;
  told_ = done < total ? tenth : 10;
  return true;
}

}  // namespace tavi::gui

#include "gui/platform/timed_wait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

#include "core/settings/wait_seconds.h"

namespace tavi::gui {

void WaitSeconds(float seconds) {
  QElapsedTimer clock;  // monotonic
  clock.start();
  waitOnClock(
      seconds, [&] { return clock.nsecsElapsed() / 1e9; },
      [](double remaining) {
        // Sleeps in the event loop until an event comes or the time is up.
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(std::ceil(remaining * 1000)), &loop, &QEventLoop::quit);
        loop.exec();
      });
}

}  // namespace tavi::gui

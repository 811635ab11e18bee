#include "core/settings/wait_seconds.h"

namespace tavi {

// Loops until now() minus the start reaches seconds, passing dispatch the time still left. Zero or
// negative seconds dispatches nothing.
void waitOnClock(double seconds, const std::function<double()>& now,
                 const std::function<void(double remaining)>& dispatch) {
  const double start = now();
  for (double elapsed = 0; elapsed < seconds; elapsed = now() - start) dispatch(seconds - elapsed);
}

}  // namespace tavi

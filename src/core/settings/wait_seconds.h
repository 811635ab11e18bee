#pragma once
// A timed wait that keeps the windows alive: pending events are dispatched until the
// time has passed on a monotonic clock, so a wait across midnight ends on time.
#include <functional>

namespace tavi {

// `now` gives monotonic seconds; `dispatch` handles pending events for at most the
// remaining seconds it is given.
void waitOnClock(double seconds, const std::function<double()>& now,
                 const std::function<void(double remaining)>& dispatch);

}  // namespace tavi

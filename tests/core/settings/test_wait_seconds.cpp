#include "core/settings/wait_seconds.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavi {
namespace {

// A clock that moves only while events are dispatched, by the given step.
struct FakeClock {
  double now;
  double step;
  std::vector<double> remainders;
};

std::vector<double> waitOn(FakeClock& clock, double seconds) {
  waitOnClock(
      seconds, [&] { return clock.now; },
      [&](double remaining) {
        clock.remainders.push_back(remaining);
        clock.now += clock.step;
      });
  return clock.remainders;
}

TEST(WaitSeconds, DispatchesEventsUntilTheTimeHasPassed) {
  FakeClock clock{86399.0, 0.5, {}};  // one second before midnight on a seconds-since-midnight clock
  auto remainders = waitOn(clock, 3.0);
  EXPECT_EQ(remainders, (std::vector<double>{3.0, 2.5, 2.0, 1.5, 1.0, 0.5}));
  EXPECT_DOUBLE_EQ(clock.now, 86402.0);
}

TEST(WaitSeconds, NothingToWaitForDispatchesNothing) {
  FakeClock clock{5.0, 1.0, {}};
  EXPECT_TRUE(waitOn(clock, 0.0).empty());
}

}  // namespace
}  // namespace tavi

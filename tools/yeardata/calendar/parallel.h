#pragma once
// Splitting work over the machine's cores. Each chunk runs on a new thread, so that
// work which needs per-thread state (an Ephemeris) can make its own.
#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace tavi::yeardata {

inline int workerCount() { return std::max(1u, std::thread::hardware_concurrency()); }

// Calls work(begin, end) for contiguous chunks covering 0 .. count - 1, one chunk per
// thread, and rethrows the first failure once all threads have ended.
template <class Work>
void runInChunks(int count, int threads, const Work& work) {
  threads = std::clamp(threads, 1, std::max(count, 1));
  std::vector<std::exception_ptr> failures(threads);
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    int begin = count * t / threads, end = count * (t + 1) / threads;
    pool.emplace_back([&work, &failures, t, begin, end] {
      try {
        work(begin, end);
      } catch (...) {
        failures[t] = std::current_exception();
      }
    });
  }
  for (std::thread& thread : pool) thread.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace tavi::yeardata

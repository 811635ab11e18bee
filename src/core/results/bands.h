#pragma once
// Grading a value into bands with inclusive bounds, tested from the top band down.
#include <array>
#include <cstddef>

namespace tavi {

// The band of value: 0 below lowestBounds[0], i + 1 from lowestBounds[i] on. lowestBounds rises.
template <std::size_t N>
constexpr std::size_t bandIndex(int value, const std::array<int, N>& lowestBounds) {
  for (std::size_t i = N; i > 0; --i) {
    if (value >= lowestBounds[i - 1]) return i;
  }
  return 0;
}

}  // namespace tavi

#pragma once
// Which of a reading's two persons: the first (entered first, the left side of the
// results) or the second.
#include <array>

namespace tavi {

enum class PairSide { First, Second };

inline constexpr std::array<PairSide, 2> kPairSides{PairSide::First, PairSide::Second};

constexpr PairSide otherSide(PairSide side) { return side == PairSide::First ? PairSide::Second : PairSide::First; }

// 1 or 2, as the texts and the tool's output number the persons.
constexpr int sideNumber(PairSide side) { return side == PairSide::First ? 1 : 2; }

}  // namespace tavi

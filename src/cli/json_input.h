#pragma once
// The tool's JSON input, read with its size and nesting bounded: no real request comes
// near kMaxInputBytes, and the format nests three levels (input, person, chart), so
// nothing may nest so deep that walking it later (dumping a value as typed text, freeing
// it) runs out of stack.
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/json.h"

namespace tavi::cli {

// Objects and arrays inside one another, the outermost counting one.
inline constexpr int kMaxInputNesting = 8;

// The most one input (or one line of input) may hold.
inline constexpr std::size_t kMaxInputBytes = std::size_t{1} << 20;

// The value of a JSON text; nullopt when it is no JSON or nests deeper than kMaxInputNesting.
std::optional<Json> parseInput(const std::string& text);

// What a bounded read of the input gave.
struct BoundedInput {
  enum class State { Read, TooLarge, End };
  State state = State::End;
  std::string text;
};

// The rest of the input, reading no more than one byte beyond kMaxInputBytes.
BoundedInput readWholeInput(std::istream& in);

// The next line of the input (without its line break), reading no more than one byte
// beyond kMaxInputBytes of it; End when nothing is left.
BoundedInput readInputLine(std::istream& in);

}  // namespace tavi::cli

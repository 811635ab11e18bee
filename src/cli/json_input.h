#pragma once
// The tool's JSON input, read with its nesting bounded: the format nests three
// levels (input, person, chart), and nothing may nest so deep that walking it later
// (dumping a value as typed text, freeing it) runs out of stack.
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/json.h"

namespace tavi::cli {

// Objects and arrays inside one another, the outermost counting one.
inline constexpr int kMaxInputNesting = 8;

// The value of a JSON text; nullopt when it is no JSON or nests deeper than kMaxInputNesting.
std::optional<Json> parseInput(const std::string& text);
std::optional<Json> parseInput(std::istream& in);

}  // namespace tavi::cli

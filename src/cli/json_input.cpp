#include "cli/json_input.h"

#include <istream>

namespace tavi::cli {

std::optional<Json> parseInput(const std::string& text) {
  // The parser keeps its own stack of open values; what lies deeper than the bound is
  // discarded as it is met, so no deep value is ever built.
  bool tooDeep = false;
  auto bound = [&tooDeep](int enclosing, Json::parse_event_t event, Json&) {
    bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && enclosing >= kMaxInputNesting) tooDeep = true;
    return !tooDeep;
  };
  Json value = Json::parse(text, bound, false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return value;
}

BoundedInput readWholeInput(std::istream& in) {
  BoundedInput input{BoundedInput::State::Read, {}};
  char chunk[64 * 1024];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    input.text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (input.text.size() > kMaxInputBytes) return {BoundedInput::State::TooLarge, {}};
  }
  return input;
}

BoundedInput readInputLine(std::istream& in) {
  BoundedInput line{BoundedInput::State::End, {}};
  for (std::istream::int_type c; (c = in.get()) != std::istream::traits_type::eof();) {
    line.state = BoundedInput::State::Read;
    if (c == '\n') return line;
    line.text.push_back(static_cast<char>(c));
    if (line.text.size() > kMaxInputBytes) return {BoundedInput::State::TooLarge, {}};
  }
  return line;
}

}  // namespace tavi::cli

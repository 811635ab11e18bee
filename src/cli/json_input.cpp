#include "cli/json_input.h"

#include <istream>

namespace tavi::cli {
namespace {

// The parser keeps its own stack of open values; what lies deeper than the bound is
// discarded as it is met, so no deep value is ever built.
template <typename Input>
std::optional<Json> parseBounded(Input& input) {
  bool tooDeep = false;
  auto bound = [&tooDeep](int enclosing, Json::parse_event_t event, Json&) {
    bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && enclosing >= kMaxInputNesting) tooDeep = true;
    return !tooDeep;
  };
  Json value = Json::parse(input, bound, false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Json> parseInput(const std::string& text) { return parseBounded(text); }

std::optional<Json> parseInput(std::istream& in) { return parseBounded(in); }

}  // namespace tavi::cli

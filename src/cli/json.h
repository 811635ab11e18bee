#pragma once
// The command-line tool writes its JSON objects with keys in field order.
#include <nlohmann/json.hpp>

namespace tavi::cli {

using Json = nlohmann::ordered_json;

}  // namespace tavi::cli

/*
 * Writes one JSON value and then a line break, on one line when oneLine is set, else indented by
 * two spaces.
 */
#include "cli/json_output.h"

#include <ostream>

namespace tavi::cli {

void writeOutput(std::ostream& out, const Json& output, bool oneLine) {
  out << output.dump(oneLine ? -1 : 2, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace tavi::cli

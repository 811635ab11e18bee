#pragma once
// What `tavi-cli reading` and `tavi-cli report` write in place of the result of an input
// they refuse: {"error": {"person": 1, "field": "year", "message": "..."}}, the person
// and the field only when the refusal is about them.
#include <iosfwd>
#include <string_view>

#include "cli/exit_status.h"
#include "cli/json.h"

namespace tavi::cli {

// person is 1 or 2, or 0 for the whole input; field is empty for none.
Json refusal(std::string_view message, int person = 0, std::string_view field = {});

// Writes the refusal as one indented object and returns kRefused.
ExitStatus writeRefusal(std::ostream& out, const Json& refusal);

}  // namespace tavi::cli

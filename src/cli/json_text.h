#pragma once
// JSON strings written without building a document, for output that streams: the
// text nlohmann::json's dump gives with its replace error handler.
#include <string>
#include <string_view>

namespace tavi::cli {

// Appends text as a quoted JSON string: '"', '\\' and control characters escaped
// (\b \f \n \r \t, else \u00xx), UTF-8 kept as it is, and each maximal ill-formed
// part (a Shift-JIS byte, a cut or overlong sequence, a surrogate) as one U+FFFD.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace tavi::cli

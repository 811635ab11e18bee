#pragma once
// Texts written as cells of tab-separated lines: whatever a stored text holds, a
// record stays one line and each cell one field.
#include <string>
#include <string_view>

namespace tavi::cli {

// Appends text with '\\' as "\\\\", a tab as "\\t", a line feed as "\\n", a carriage
// return as "\\r" and any other control character (and DEL) as "\\xNN"; every other
// byte, Shift-JIS ones included, as it is. Unescaping gives the stored bytes back.
void appendTabText(std::string& out, std::string_view text);

}  // namespace tavi::cli

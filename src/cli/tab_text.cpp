/*
 * Escapes a text byte by byte so it fits in one cell of a tab-separated line.
 */
#include "cli/tab_text.h"

namespace tavi::cli {

void appendTabText(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The switch tests the char, but the range test uses the unsigned byte, so bytes from 0x80 up
    // pass unchanged. For example, 0x1B becomes "\x1B" from the two hex digits of its high and low
    // halves.
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
}

}  // namespace tavi::cli

#pragma once
// Conversion between the program's UTF-8 texts and Shift-JIS (code page 932),
// the code page of the settings file, the year data files and byte limits.
#include <optional>
#include <string>
#include <string_view>

namespace tavi {

// UTF-8 to CP932; nullopt when the text holds a character CP932 lacks or is not UTF-8.
std::optional<std::string> toCp932(std::string_view utf8);

// CP932 to UTF-8; nullopt when the bytes are not valid CP932.
std::optional<std::string> fromCp932(std::string_view cp932);

// Length of a UTF-8 text in CP932 bytes: half-width characters 1, full-width 2.
// A character CP932 lacks counts as 2, as a substituted full-width mark would.
std::size_t cp932ByteLength(std::string_view utf8);

// Cuts CP932 bytes to at most maxBytes without splitting a double-byte character.
std::string cutCp932Bytes(std::string_view cp932, std::size_t maxBytes);

// The CP932 code of the first character of a UTF-8 text (a double-byte character
// gives lead byte * 256 + trail byte as a signed 16-bit value); 0 for an empty text.
int16_t cp932FirstCharCode(std::string_view utf8);

}  // namespace tavi

#pragma once
// What a single-line text may hold: no control character and no line break. Pasted,
// dropped and committed texts are brought into that shape before an entry field takes
// them, and the store refuses a text that is not in it.
#include <string>
#include <string_view>

namespace tavi {

// True when the UTF-8 text holds a control character (U+0000 to U+001F, U+007F to
// U+009F) or a line or paragraph separator (U+2028, U+2029).
bool holdsControlCharacter(std::string_view utf8);

// The text up to its first line break (CR, LF, VT, FF, NEL, U+2028, U+2029), without the
// other control characters it holds (tabs, say).
std::string firstLine(std::string_view utf8);

// The full-width digits "０" to "９" of the text as the ASCII digits "0" to "9".
std::string asciiDigits(std::string_view utf8);

}  // namespace tavi

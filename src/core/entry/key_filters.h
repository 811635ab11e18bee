#pragma once
// The keystroke filters of the entry fields. Each step takes the character code of a
// key press (the CP932 code of the typed character, 16-bit) and may swallow the key by
// turning the code into 0.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavi {

inline constexpr int16_t kKeySwallowed = 0;
inline constexpr int16_t kKeyBackspace = 8;
inline constexpr int16_t kKeyTab = 9;
inline constexpr int16_t kKeyEnter = 13;
inline constexpr int16_t kKeyEscape = 27;
inline constexpr int16_t kKeySpace = 32;

// A field's selection, in characters.
struct TextSelection {
  std::size_t start = 0;
  std::size_t length = 0;
};

// How a field filters its keys: its CP932 byte limit and whether it takes digits only.
struct FieldFilter {
  std::size_t byteLimit;
  bool digitsOnly;
};

// Backspace, Tab, Enter and Esc pass; any other code outside "0".."9" is swallowed.
int16_t DigitsOnly(int16_t code);

// True for 0, Backspace, Tab, Enter, Esc and space, which the byte limit lets through.
bool IsControlKey(int16_t code);

struct ByteLimitDecision {
  int16_t code;
  bool clearText;  // the whole text was selected: clear it, then the key types into the empty field
};

// Without a selection a field at or over its byte limit takes nothing but Enter; a
// selection of the whole text is cleared first; a partial selection lets the key through.
ByteLimitDecision LimitByteLength(int16_t code, std::string_view text, TextSelection selection, std::size_t byteLimit);

struct EnterDecision {
  int16_t code;
  bool moveFocus;  // go to the next control in tab order, as Tab does
};

// Enter never types: it moves the focus on.
EnterDecision EnterToTab(int16_t code);

struct KeyDecision {
  int16_t code;  // 0: nothing is typed
  bool clearText;
  bool moveFocus;
};

// The steps in order: DigitsOnly (digit fields), then LimitByteLength unless the key is a
// control key, then EnterToTab, so Enter never reaches the field.
KeyDecision filterKeyPress(int16_t code, std::string_view text, TextSelection selection, const FieldFilter& field);

// The initial box of the data-creation window: Backspace, Tab, Enter, Esc, space, comma
// and full stop pass; any other code outside "A".."Z" is swallowed, lower case included.
int16_t KasiraKeyFilter(int16_t code);

}  // namespace tavi

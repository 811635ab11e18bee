/*
 * Decides what happens to each keystroke in an entry field. filterKeyPress chains the digit
 * filter, the byte limit and the Enter-to-Tab step, and each step sees the code the previous one
 * left. KasiraKeyFilter is a separate filter that passes only capital letters, a few control keys,
 * the comma and the period.
 */
#include "core/entry/key_filters.h"

#include "core/platform/cp932.h"
#include "core/platform/utf8.h"

namespace tavi {

int16_t DigitsOnly(int16_t code) {
  switch (code) {
    case kKeyBackspace:
    case kKeyTab:
    case kKeyEnter:
    case kKeyEscape: return code;
    // Any other key outside '0' to '9' becomes kKeySwallowed.
    default: return code < '0' || code > '9' ? kKeySwallowed : code;
  }
}

bool IsControlKey(int16_t code) {
  switch (code) {
    case kKeySwallowed:
    case kKeyBackspace:
    case kKeyTab:
    case kKeyEnter:
    case kKeyEscape:
    case kKeySpace: return true;
    default: return false;
  }
}

ByteLimitDecision LimitByteLength(int16_t code, std::string_view text, TextSelection selection, std::size_t byteLimit) {
  if (selection.length == 0) {
    // With nothing selected, a key is swallowed once the text's CP932 byte length reaches the
    // limit, but Enter still passes so that focus can move.
    bool full = cp932ByteLength(text) >= byteLimit;
    return {full && code != kKeyEnter ? kKeySwallowed : code, false};
  }
  // With a selection the key always passes; clearText is set only when the selection spans every
  // character of the text.
  bool wholeText = selection.start == 0 && selection.length == utf8CharCount(text);
  return {code, wholeText};
}

EnterDecision EnterToTab(int16_t code) {
  if (code == kKeyEnter) return {kKeySwallowed, true};
  return {code, false};
}

KeyDecision filterKeyPress(int16_t code, std::string_view text, TextSelection selection, const FieldFilter& field) {
  KeyDecision decision{code, false, false};
  if (field.digitsOnly) decision.code = DigitsOnly(decision.code);
  // Control keys, including a key the digit filter has already swallowed, skip the byte limit.
  if (!IsControlKey(decision.code)) {
    ByteLimitDecision limited = LimitByteLength(decision.code, text, selection, field.byteLimit);
    decision.code = limited.code;
    decision.clearText = limited.clearText;
  }
  EnterDecision enter = EnterToTab(decision.code);
  decision.code = enter.code;
  decision.moveFocus = enter.moveFocus;
  return decision;
}

int16_t KasiraKeyFilter(int16_t code) {
  switch (code) {
    case kKeyBackspace:
    case kKeyTab:
    case kKeyEnter:
    case kKeyEscape:
    case kKeySpace:
    case ',':
    case '.': return code;
    default: return code < 'A' || code > 'Z' ? kKeySwallowed : code;
  }
}

}  // namespace tavi

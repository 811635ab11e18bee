/*
 * Saves and restores a window's top, left, height and width as scrambled text values under a
 * per-window key of a PlacementStore. Saving writes each number as decimal text, inserts kKeyWord
 * at kInsertPosition, and shifts each character's CP932 code by an amount depending on its 1-based
 * index. Restoring reverses the shift, removes the key word, and reads the number, with a default
 * or clamp for each field. The "Ws" value, saved as the scrambled key word alone, marks that a
 * placement exists.
 */
#include "core/settings/window_placement.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "core/platform/cp932.h"
#include "core/platform/decimal_text.h"
#include "core/platform/utf8.h"

namespace tavi {
namespace {

// The scrambler of the placement values: the same in both directions.
constexpr int kShift = 4;
// The key word goes after position - 1 characters; 1 or less puts it first.
constexpr int kInsertPosition = 2;
constexpr std::string_view kKeyWord = "Lum";
constexpr std::array<int, 5> kAddPositions = {1, 3, 8, 12, 17};
constexpr std::array<int, 5> kSubtractPositions = {2, 6, 11, 15, 23};

constexpr std::string_view kRoot = "「ルミナート」";
// A stored text of 256 CP932 bytes or more reads as empty.
constexpr std::size_t kReadBufferBytes = 256;

// What ScrambleText adds to the code at 1-based index i.
int shiftAt(int i, int shift) {
  if (std::find(kAddPositions.begin(), kAddPositions.end(), i) != kAddPositions.end()) return shift;
  if (std::find(kSubtractPositions.begin(), kSubtractPositions.end(), i) != kSubtractPositions.end()) return -shift;
  return 2 * shift;
}

// Shifts each character's CP932 code by sign * shiftAt(index).
std::optional<std::string> shiftCodes(std::string_view text, int shift, int sign) {
  std::string cp932;
  int index = 0;
  bool ok = true;
  forEachUtf8Char(text, [&](std::string_view ch) {
    if (!ok) return;
    int original = static_cast<uint16_t>(cp932FirstCharCode(ch));  // 0: no CP932 form
    int code = original + sign * shiftAt(++index, shift);
    if (original == 0 || code <= 0 || code > 0xFFFF) {
      ok = false;
    } else if (code < 0x100) {
      cp932.push_back(static_cast<char>(code));
    } else {
      cp932.push_back(static_cast<char>(code >> 8));
      cp932.push_back(static_cast<char>(code & 0xFF));
    }
  });
  if (!ok) return std::nullopt;
  auto utf8 = fromCp932(cp932);
  // A shifted code must stay one character, or the text would not unscramble.
  if (!utf8 || utf8CharCount(*utf8) != static_cast<std::size_t>(index)) return std::nullopt;
  return utf8;
}

// The number a stored value holds; `missing` when the value is empty, 0 when it is no number.
int storedNumber(PlacementStore& store, const std::string& key, std::string_view name, int missing) {
  std::string text = store.ReadRegistryString(key, name);
  if (text.empty()) return missing;
  auto plain = UnscrambleText(text, kShift, kInsertPosition, kKeyWord);
  if (!plain) return 0;
  double value = static_cast<double>(roundHalfEven(leadingNumber(*plain)));
  if (value < INT_MIN || value > INT_MAX) return 0;
  return static_cast<int>(value);
}

// A text that cannot be scrambled is not written, so the old stored value stays.
void writeNumber(PlacementStore& store, const std::string& key, std::string_view name, const std::string& text) {
  auto scrambled = ScrambleText(text, kShift, kInsertPosition, kKeyWord);
  if (scrambled) store.WriteRegistryString(key, name, *scrambled);
}

}  // namespace

std::string placementKeyPath(std::string_view windowName) {
  return std::string(kRoot) + "\\" + std::string(windowName) + "\\MOVE";
}

// Cut at the first NUL. An over-long value is treated as empty, the same as a missing one.
std::string registryStringValue(std::string_view stored) {
  std::string_view text = stored.substr(0, stored.find('\0'));
  if (cp932ByteLength(text) >= kReadBufferBytes) return {};
  return std::string(text);
}

// With position 2, the text "120" becomes "1" + key word + "20" before shifting. A text with fewer
// than position - 1 characters gets the key word at its end.
std::optional<std::string> ScrambleText(std::string_view text, int shift, int position, std::string_view keyWord) {
  std::string_view head = utf8Prefix(text, position > 1 ? static_cast<std::size_t>(position - 1) : 0);
  std::string working = std::string(head) + std::string(keyWord) + std::string(text.substr(head.size()));
  return shiftCodes(working, shift, +1);
}

// The cut is capped at length - keyLength so a key word that was appended is still removed.
// Scrambled "" unshifts to the key word alone, and before becomes min(1, 0) = 0, giving back "".
std::optional<std::string> UnscrambleText(std::string_view text, int shift, int position, std::string_view keyWord) {
  auto working = shiftCodes(text, shift, -1);
  if (!working) return std::nullopt;
  // A text shorter than the position got the key word at its end.
  std::size_t keyLength = utf8CharCount(keyWord), length = utf8CharCount(*working);
  std::size_t before = position > 1 ? static_cast<std::size_t>(position - 1) : 0;
  if (length >= keyLength) before = std::min(before, length - keyLength);
  std::string_view head = utf8Prefix(*working, before);
  std::string_view rest = std::string_view(*working).substr(head.size());
  std::string_view removed = utf8Prefix(rest, keyLength);
  return std::string(head) + std::string(rest.substr(removed.size()));
}

// "Ws" is written first, as an empty number.
void SaveWindowPlacement(PlacementStore& store, std::string_view windowName, const WindowPlacement& placement) {
  const std::string key = placementKeyPath(windowName);
  writeNumber(store, key, "Ws", "");
  writeNumber(store, key, "St", std::to_string(placement.top));
  writeNumber(store, key, "Sl", std::to_string(placement.left));
  writeNumber(store, key, "Sh", std::to_string(placement.height));
  writeNumber(store, key, "Sw", std::to_string(placement.width));
}

// Without "Ws" nothing is restored. Negative top or left becomes 0. A missing height is 5000 and a
// negative one 1000. A missing width is 7000, and a width below 1000 becomes 0.
std::optional<WindowPlacement> RestoreWindowPlacement(PlacementStore& store, std::string_view windowName) {
  const std::string key = placementKeyPath(windowName);
  if (store.ReadRegistryString(key, "Ws").empty()) return std::nullopt;
  WindowPlacement p;
  p.top = std::max(storedNumber(store, key, "St", 0), 0);
  p.left = std::max(storedNumber(store, key, "Sl", 0), 0);
  p.height = storedNumber(store, key, "Sh", 5000);
  if (p.height < 0) p.height = 1000;
  p.width = storedNumber(store, key, "Sw", 7000);
  if (p.width < 1000) p.width = 0;
  return p;
}

}  // namespace tavi

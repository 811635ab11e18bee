#pragma once
// Window placement memory: each window's position and size, in twips, kept per user
// under the key "「ルミナート」\<window>\MOVE" as five lightly scrambled texts.
#include <optional>
#include <string>
#include <string_view>

namespace tavi {

// Where the placement texts live (the per-user registry, or its stand-in).
class PlacementStore {
 public:
  virtual ~PlacementStore() = default;
  // The value's text; empty when the key or the value cannot be read.
  virtual std::string ReadRegistryString(std::string_view keyPath, std::string_view valueName) = 0;
  // Creates the key if needed and writes the value; failures are silent.
  virtual void WriteRegistryString(std::string_view keyPath, std::string_view valueName, std::string_view text) = 0;
};

struct WindowPlacement {
  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;

  bool operator==(const WindowPlacement&) const = default;
};

// "「ルミナート」\" + window name + "\MOVE".
std::string placementKeyPath(std::string_view windowName);

// A stored text as a registry read returns it: cut at the first NUL, and empty when it
// does not fit a 256-byte buffer in CP932.
std::string registryStringValue(std::string_view stored);

// Inserts keyWord before the position-th character (1-based) and shifts every
// character's CP932 code by a fixed pattern of +shift, -shift and +2*shift.
// nullopt when a shifted code is no CP932 character.
std::optional<std::string> ScrambleText(std::string_view text, int shift, int position, std::string_view keyWord);

// Undoes ScrambleText with the same shift, position and key word.
std::optional<std::string> UnscrambleText(std::string_view text, int shift, int position, std::string_view keyWord);

// Writes "Ws" (the marker), "St", "Sl", "Sh" and "Sw", in this order.
void SaveWindowPlacement(PlacementStore& store, std::string_view windowName, const WindowPlacement& placement);

// The saved placement with its clamps (top and left below 0 become 0, a height below 0
// becomes 1000, a width below 1000 becomes 0); nullopt when none was saved.
std::optional<WindowPlacement> RestoreWindowPlacement(PlacementStore& store, std::string_view windowName);

}  // namespace tavi

// A window's saved placement read from any texts: the input's lines are the stored values
// "Ws", "St", "Sl", "Sh" and "Sw" (a missing line a missing value), each as the registry
// hands it over. The placement restored keeps its clamps and, saved again, restores the
// same; an ASCII text unscrambled from a line survives being scrambled and unscrambled.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/window_placement.h"
#include "map_placement_store.h"

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

constexpr std::string_view kWindow = "Form1";
constexpr const char* kValueNames[] = {"Ws", "St", "Sl", "Sh", "Sw"};

bool isAscii(std::string_view text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  tavi::test::MapPlacementStore saved;
  const std::string key = tavi::placementKeyPath(kWindow);
  for (const char* name : kValueNames) {
    if (input.empty()) break;
    const std::size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    const std::string value = tavi::registryStringValue(line);
    if (!value.empty()) saved.values[tavi::test::MapPlacementStore::path(key, name)] = value;

    if (auto plain = tavi::UnscrambleText(line, 4, 2, "Lum"); plain && isAscii(*plain)) {
      auto again = tavi::ScrambleText(*plain, 4, 2, "Lum");
      if (again) check(tavi::UnscrambleText(*again, 4, 2, "Lum") == plain);
    }
  }

  const std::optional<tavi::WindowPlacement> restored = tavi::RestoreWindowPlacement(saved, kWindow);
  if (!restored) return 0;
  check(restored->top >= 0 && restored->left >= 0 && restored->height >= 0);
  check(restored->width == 0 || restored->width >= 1000);

  tavi::test::MapPlacementStore resaved;
  tavi::SaveWindowPlacement(resaved, kWindow, *restored);
  check(tavi::RestoreWindowPlacement(resaved, kWindow) == restored);
  return 0;
}

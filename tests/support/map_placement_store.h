#pragma once
// The per-user registry of window placements as a map of "key\value" to text, with the
// value names in the order they were written.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/window_placement.h"

namespace tavi::test {

class MapPlacementStore final : public PlacementStore {
 public:
  std::string ReadRegistryString(std::string_view keyPath, std::string_view valueName) override {
    auto it = values.find(path(keyPath, valueName));
    return it == values.end() ? std::string() : it->second;
  }
  void WriteRegistryString(std::string_view keyPath, std::string_view valueName, std::string_view text) override {
    values[path(keyPath, valueName)] = std::string(text);
    written.emplace_back(valueName);
  }

  static std::string path(std::string_view keyPath, std::string_view valueName) {
    return std::string(keyPath) + "\\" + std::string(valueName);
  }

  std::map<std::string, std::string> values;
  std::vector<std::string> written;
};

}  // namespace tavi::test

#pragma once
// The eras a birth year may be typed in, with the offset that gives the Western year.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavi {

struct Era {
  std::string_view name;
  int16_t offset;
};

// In the order the entry windows offer them.
inline constexpr std::array<Era, 6> kEras = {{
    {"西暦", 0},
    {"明治", 1867},
    {"大正", 1911},
    {"昭和", 1925},
    {"平成", 1988},
    {"令和", 2018},
}};

inline constexpr std::string_view kDefaultEra = "昭和";
// The era whose years are Western years as they are.
inline constexpr std::string_view kWesternEra = "西暦";

std::optional<int16_t> eraOffset(std::string_view name);

}  // namespace tavi

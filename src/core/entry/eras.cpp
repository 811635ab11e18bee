/*
 * Looks up an era's offset by exact name; an unknown name gives no value.
 */
#include "core/entry/eras.h"

namespace tavi {

std::optional<int16_t> eraOffset(std::string_view name) {
  for (const Era& era : kEras)
    if (era.name == name) return era.offset;
  return std::nullopt;
}

}  // namespace tavi

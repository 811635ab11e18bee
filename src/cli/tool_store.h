#pragma once
// What the tool's commands on the store share: opening it, and the numbers they are given.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/settings/program_settings.h"

namespace tavi {
class DBase;
}

namespace tavi::cli {

// The store as the program opens it at start-up: a failure there is reported by the first
// operation. The command waits for another program once in all, not once per operation.
void openStore(DBase& store, const ProgramSettings& settings);

// A whole number of 1 or more that fits 32 bits (a row number, a count); nothing otherwise.
std::optional<int32_t> positiveNumberOf(std::string_view word);

}  // namespace tavi::cli

#pragma once
// What the tool's commands on the store share: opening it, and the numbers they are given.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/program_settings.h"
#include "core/store/store_location.h"

namespace tavi {
class DBase;
}

namespace tavi::cli {

// The store of a command: the address of --store when given, else the one "DataFile"
// names. Throws StoreError when that cannot be a store's address.
StoreLocation commandStore(const std::optional<std::string>& storeOption, const ProgramSettings& settings);

// The store as the program opens it at start-up: a failure there is reported by the first
// operation, but for a server that cannot be reached, said at once rather than waited for
// twice. The command waits for another program once in all, not once per operation.
void openStore(DBase& store, const StoreLocation& location);

// A whole number of 1 or more that fits 32 bits (a row number, a count); nothing otherwise.
std::optional<int32_t> positiveNumberOf(std::string_view word);

}  // namespace tavi::cli

/*
 * Helpers the store commands share: choosing the store a command uses, opening it, and reading
 * positive numbers from words.
 */
#include "cli/tool_store.h"

#include <charconv>

#include "core/store/dbase.h"
#include "core/store/store_error.h"
#include "core/store/store_path.h"

namespace tavi::cli {

StoreLocation commandStore(const std::optional<std::string>& storeOption, const ProgramSettings& settings) {
  return storeOption ? storeLocationOf(*storeOption) : storeLocation(settings);
}

void openStore(DBase& store, const StoreLocation& location) {
  store.shareOneWait();
  try {
    store.open(location);
  } catch (const StoreError& e) {
    // Any other StoreError is swallowed, leaving the store for its first operation to report. Only
    // an unreachable server is rethrown.
    if (e.kind() == StoreError::Kind::Unreachable) throw;
  }
}

std::optional<int32_t> positiveNumberOf(std::string_view word) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Rejects partial parses such as "12x", values past 32 bits, zero and negatives. from_chars
  // accepts no leading plus or space, so "+3" is refused as well.
  if (ec != std::errc() || end != word.data() + word.size() || value < 1) return std::nullopt;
  return value;
}

}  // namespace tavi::cli

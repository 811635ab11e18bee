#include "cli/tool_store.h"

#include <charconv>

#include "core/store/dbase.h"
#include "core/store/store_error.h"

namespace tavi::cli {

void openStore(DBase& store, const ProgramSettings& settings) {
  store.shareOneWait();
  try {
    store.DataFileOpen(settings);
  } catch (const StoreError&) {
  }
}

std::optional<int32_t> positiveNumberOf(std::string_view word) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || value < 1) return std::nullopt;
  return value;
}

}  // namespace tavi::cli

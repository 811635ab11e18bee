// Restore's check of the offered file on any bytes written to a file; a file that
// passes is restored over a throw-away store, which must then pass the check too.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/store/store_backup.h"
#include "core/store/store_check.h"
#include "core/store/store_error.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto& folder = tavi::fuzz::programFolder();
  const std::string source = (folder / "offered.db").string();
  const std::string store = (folder / "Tavi.db").string();
  tavi::fuzz::writeFile(source, {reinterpret_cast<const char*>(data), size});
  try {
    tavi::checkStoreFile(source);
  } catch (const tavi::StoreError& e) {
    if (e.kind() != tavi::StoreError::Kind::NotAStore) __builtin_trap();
    return 0;
  }
  std::filesystem::remove(store);
  const std::string kept = tavi::restoreStore(store, source);
  tavi::checkStoreFile(store);
  if (!kept.empty()) std::filesystem::remove(kept);
  return 0;
}

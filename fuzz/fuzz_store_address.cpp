// A store's address from any text, as "DataFile" of "Tavi.ini" or --store give it: it is
// a file, or a server's URL without a password, or refused with a message; a window names
// an accepted one in a few words.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/store/store_error.h"
#include "core/store/store_location.h"

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string address(reinterpret_cast<const char*>(data), size);
  try {
    const tavi::StoreLocation location = tavi::storeLocationOf(address);
    check(location.address == address);
    const std::string shown = tavi::storeShortName(location);
    check(location.engine == tavi::StoreEngine::File || shown.find('/') != std::string::npos);
  } catch (const tavi::StoreError& e) {
    check(e.kind() == tavi::StoreError::Kind::AddressRefused);
  }
  return 0;
}

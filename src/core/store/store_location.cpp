/*
 * Turns a DataFile address into a StoreLocation and names a location briefly, using libpq's
 * connection-string parser for anything isServerAddress takes for a server. storeLocationOf
 * decides the engine once and refuses a server URL that libpq cannot parse or that carries a
 * non-empty password. storeShortName reads the host and database back out of the same address.
 */
#include "core/store/store_location.h"

#include <libpq-fe.h>

#include <filesystem>

#include "core/store/store_error.h"
#include "resources/texts/store_messages.h"

namespace tavi {

std::string storeShortName(const StoreLocation& location) {
  // A file is named by its last path element: "/data/Tavi.db" gives "Tavi.db".
  if (location.engine == StoreEngine::File) return std::filesystem::path(location.address).filename().string();
  PQconninfoOption* options = PQconninfoParse(location.address.c_str(), nullptr);
  // An address libpq cannot parse is shown whole instead of failing, since only a display name is
  // wanted.
  if (!options) return location.address;
  std::string host, dbname;
  for (const PQconninfoOption* option = options; option->keyword; ++option) {
    const std::string_view keyword = option->keyword;
    if (!option->val) continue;
    if (keyword == "host") host = option->val;
    if (keyword == "dbname") dbname = option->val;
  }
  PQconninfoFree(options);
  if (host.empty() || host.starts_with('/')) host = "localhost";
  return host + "/" + dbname;
}

StoreLocation storeLocationOf(std::string_view address) {
  if (!messages::isServerAddress(address)) return {StoreEngine::File, std::string(address)};
  const std::string url(address);
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(url.c_str(), &error);
  // The parser's message is freed unused; the thrown error carries its own text.
  if (error) PQfreemem(error);
  if (!options) throw StoreError(StoreError::Kind::AddressRefused, messages::storeAddressRefused(url));
  bool password = false;
  // An empty password value does not count, so "password=" alone is accepted.
  for (const PQconninfoOption* option = options; option->keyword; ++option)
    if (std::string_view(option->keyword) == "password" && option->val && *option->val) password = true;
  PQconninfoFree(options);
  // A password written here would lie in the settings file or the command line for anyone
  // to read.
  if (password) throw StoreError(StoreError::Kind::AddressRefused, messages::storePasswordInAddress());
  return {StoreEngine::Server, url};
}

}  // namespace tavi

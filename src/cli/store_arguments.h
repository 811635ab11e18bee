#pragma once
// The words of `tavi-cli store` once its options are taken out, as each subcommand gets them.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/platform/data_folders.h"
#include "core/settings/program_settings.h"
#include "core/store/store_location.h"

namespace tavi::cli {

// A command line the store's usage does not allow: reported with the usage.
class StoreUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct StoreArguments {
  std::vector<std::string> words;  // the subcommand and its operands
  DataFolders folders;
  ProgramSettings settings;  // read once, after the arguments are known to be good
  bool json = false;
  std::optional<std::string> surname;
  std::optional<std::string> newInitial;
  std::optional<std::string> store;  // --store: the store of this command, instead of "DataFile"
  std::optional<std::string> from;   // copy's --from and --to
  std::optional<std::string> to;
  bool japanese = false;  // the messages' language (japaneseMessages)
  bool shiftJis = false;

  // The store of the command: the address of --store, or the one "DataFile" names.
  // Throws StoreError when that cannot be a store's address.
  StoreLocation location() const;
};

}  // namespace tavi::cli

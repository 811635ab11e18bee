#pragma once
// `tavi-cli store backup|restore|export|import`: the store to and from files.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/data_folders.h"

namespace tavi {
struct ProgramSettings;
}

namespace tavi::cli {

// True for the words of these subcommands.
bool isStoreTransferCommand(std::string_view word);

// Whether the words (the subcommand and its operands) have as many operands as it takes:
//   backup FILE | restore FILE | import FILE | export FILE [INITIAL]
bool storeTransferOperandsFit(const std::vector<std::string>& words);

// Runs the subcommand on the store the settings name: backup copies it to FILE,
// restore replaces it by the store FILE (keeping it as a dated copy beside it),
// export writes the CSV of one initial or of every table to FILE (UTF-8 with a byte
// order mark, CP932 with shiftJis), import stores every person of the CSV FILE or
// none, listing each refused row as "FILE:LINE: message" on `err`. Success is told
// on `out` in Japanese or English as env asks (japaneseMessages). Returns 0, or 2
// when the import refused rows; throws StoreError for the caller to report.
int runStoreTransferCommand(const std::vector<std::string>& words, const DataFolders& folders,
                            const ProgramSettings& settings, bool shiftJis, std::ostream& out, std::ostream& err,
                            const Environment& env);

}  // namespace tavi::cli

#pragma once
// `tavi-cli store`: create, list, search, add to, update and delete from the pair store.
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "core/platform/data_folders.h"

namespace tavi::cli {

// args are the words after "store": one of storeSubcommands() (command_table.h) with its
// operands and options, and --program-folder DIR; without it, the folders of the running
// executable (Arguments::takeDataFolders). find lists the persons whose surname or given
// name contains TEXT, over every initial; add and update read the person as JSON on `in`,
// update writing it over row NUM, moved to the --initial given; update and delete with
// --surname act only when the record's surname is SURNAME. For the transfers see
// store_transfer_command.h.
// Returns kSuccess, kUsageError with the store's usage on `err`, or kRefused with a message
// on `err` for refused input or a failure, in Japanese when the environment's locale
// is Japanese (japaneseMessages) and in English otherwise. A listing is written as it
// is read: a failure after its first record leaves the records before it on `out`.
// The text listing escapes stored tabs, line breaks and backslashes (see tab_text.h).
ExitStatus runStoreCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                           const Environment& env);

}  // namespace tavi::cli

#pragma once
// `tavi-cli store`: create, list, search, add to, update and delete from the pair store.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/data_folders.h"

namespace tavi::cli {

// args are the words after "store":
//   init [--program-folder DIR]
//   list INITIAL [--json] [--program-folder DIR]
//   find TEXT [--json] [--program-folder DIR]
//     (persons whose surname or given name contains TEXT, over every initial)
//   add INITIAL [--program-folder DIR]        (the person as JSON on `in`)
//   update INITIAL NUM [--initial NEW] [--surname SURNAME] [--program-folder DIR]
//     (the person as JSON on `in`, written over row NUM, moved to NEW when given)
//   delete INITIAL NUM [--surname SURNAME] [--program-folder DIR]
//     (with --surname, only when the record's surname is SURNAME; else exit 2)
//   backup FILE | restore FILE | export FILE [INITIAL] [--sjis] | import FILE
//     (see store_transfer_command.h)
// Without --program-folder, the folders of the running executable (Arguments::takeDataFolders).
// Returns 0 on success, 1 with the usage on `err` for a usage error, 2 with a message
// on `err` for refused input or a failure, in Japanese when the environment's locale
// is Japanese (japaneseMessages) and in English otherwise. A listing is written as it
// is read: a failure after its first record leaves the records before it on `out`.
// The text listing escapes stored tabs, line breaks and backslashes (see tab_text.h).
int runStoreCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                    const Environment& env);

}  // namespace tavi::cli

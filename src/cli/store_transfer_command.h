#pragma once
// `tavi-cli store backup|restore|export|import`: the store to and from files. Each says
// what it did on the output, in Japanese or English as the arguments ask, and throws
// StoreError for the caller to report.
#include "cli/command_table.h"
#include "cli/store_arguments.h"

namespace tavi::cli {

// backup FILE: copies the store to FILE (a server's store into a new store file).
ExitStatus runBackup(const StoreArguments& args, const CommandStreams& io);

// restore FILE: replaces the store file by the store FILE, keeping it as a dated copy beside
// it. A server's store is refused: it is replaced with copy.
ExitStatus runRestore(const StoreArguments& args, const CommandStreams& io);

// export FILE [INITIAL]: the CSV of one initial or of every table (UTF-8 with a byte order
// mark, CP932 with --sjis).
ExitStatus runExport(const StoreArguments& args, const CommandStreams& io);

// copy [--from FILE|URL] --to FILE|URL: every table of a store (--from's, or the command's
// store) into another, which is made a store first and must hold no record; checked row
// for row.
ExitStatus runCopy(const StoreArguments& args, const CommandStreams& io);

// import FILE: stores every person of the CSV FILE, or none, listing each refused row as
// "FILE:LINE: message" on the error stream and returning kRefused.
ExitStatus runImport(const StoreArguments& args, const CommandStreams& io);

}  // namespace tavi::cli

/*
 * Runs the store subcommands that move a store to or from files: backup, restore, copy, export and
 * import. Each takes its file from the word after the subcommand and hands the work to a core
 * store function. On success it writes one line from the Japanese or English text set that
 * args.japanese selects. Failures arrive as exceptions from those functions, or as StoreUsageError
 * for copy's options. export and import open the store through DBase first, while backup, restore
 * and copy work from store locations.
 */
#include "cli/store_transfer_command.h"

#include <optional>
#include <ostream>

#include "core/chart/year_data_folder.h"
#include "core/store/dbase.h"
#include "core/store/store_backup.h"
#include "core/store/store_copy.h"
#include "core/store/store_csv.h"
#include "core/store/store_csv_import.h"
#include "core/store/store_error.h"
#include "core/store/store_path.h"
#include "resources/texts/command_line_texts.h"
#include "resources/texts/store_messages.h"

namespace tavi::cli {
namespace {

const texts::StoreTransferTexts& say(const StoreArguments& args) {
  return args.japanese ? texts::kStoreTransferJa : texts::kStoreTransferEn;
}

// words[0] is the subcommand, so the file is words[1]; this does no bound check, so words must
// hold at least two entries.
const std::string& fileOf(const StoreArguments& args) { return args.words[1]; }

// The store of the command, waiting for another program once in all.
void openStoreOf(DBase& store, const StoreArguments& args) {
  // Called before open, so the setting is already in place when the store is opened.
  store.shareOneWait();
  store.open(args.location());
}

}  // namespace

ExitStatus runBackup(const StoreArguments& args, const CommandStreams& io) {
  const StoreLocation store = args.location();
  // A server's store has its own backup routine; any other engine is treated as a file at
  // store.address.
  if (store.engine == StoreEngine::Server) {
    backupServerStore(store.address, fileOf(args));
  } else {
    backupStore(store.address, fileOf(args));
  }
  io.out << say(args).backedUp(fileOf(args)) << "\n";
  return kSuccess;
}

ExitStatus runRestore(const StoreArguments& args, const CommandStreams& io) {
  const StoreLocation store = args.location();
  // Restoring replaces a file, so a server location is refused with NotAFile before anything is
  // touched.
  if (store.engine == StoreEngine::Server)
    throw StoreError(StoreError::Kind::NotAFile, messages::storeRestoreOnServer(store.address));
  io.out << say(args).restored(fileOf(args), restoreStore(store.address, fileOf(args))) << "\n";
  return kSuccess;
}

ExitStatus runCopy(const StoreArguments& args, const CommandStreams& io) {
  if (!args.to) throw StoreUsageError("copy needs --to");
  // --from and --store both name the source, so giving both is a usage error. Without --from, the
  // source is the command's own store.
  if (args.from && args.store) throw StoreUsageError("copy takes --from or --store, not both");
  const StoreLocation from = args.from ? storeLocationOf(*args.from) : args.location();
  const StoreCopyResult copied = copyStore(from, storeLocationOf(*args.to));
  io.out << say(args).copied(from.address, *args.to, copied.rows) << "\n";
  return kSuccess;
}

ExitStatus runExport(const StoreArguments& args, const CommandStreams& io) {
  DBase store;
  openStoreOf(store, args);
  std::optional<std::string_view> initial;
  // A third word is the initial to export. Without one, initial stays empty and the export covers
  // every table.
  if (args.words.size() == 3) initial = args.words[2];
  exportCsvFile(store, initial, args.shiftJis ? CsvEncoding::ShiftJis : CsvEncoding::Utf8WithBom, fileOf(args));
  io.out << say(args).exported(fileOf(args)) << "\n";
  return kSuccess;
}

ExitStatus runImport(const StoreArguments& args, const CommandStreams& io) {
  DBase store;
  openStoreOf(store, args);
  const std::string& file = fileOf(args);
  CsvImportResult result = importCsvFile(store, yearDataFolderOf(args.folders, args.settings), file);
  // An empty refusal list is the only success. Otherwise result.stored is not reported, and the
  // final message carries the number of refused rows.
  if (result.refused.empty()) {
    io.out << say(args).imported(result.stored) << "\n";
    return kSuccess;
  }
  for (const CsvRowRefusal& row : result.refused) io.err << file << ":" << row.line << ": " << row.message << "\n";
  io.err << say(args).nothingImported(result.refused.size()) << "\n";
  return kRefused;
}

}  // namespace tavi::cli

#include "cli/store_transfer_command.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "core/chart/year_data_folder.h"
#include "core/settings/command_line_info.h"
#include "core/store/dbase.h"
#include "core/store/store_backup.h"
#include "core/store/store_csv.h"
#include "core/store/store_csv_import.h"
#include "core/store/store_path.h"
#include "resources/texts/command_line_texts.h"

namespace tavi::cli {
namespace {

constexpr int kRefused = 2;

constexpr std::array<std::string_view, 4> kCommands = {"backup", "restore", "export", "import"};

void exportFile(const std::vector<std::string>& words, const ProgramSettings& settings, bool shiftJis) {
  DBase store;
  store.shareOneWait();
  store.openFile(storeDatabasePath(settings));
  std::optional<std::string_view> initial;
  if (words.size() == 3) initial = words[2];
  exportCsvFile(store, initial, shiftJis ? CsvEncoding::ShiftJis : CsvEncoding::Utf8WithBom, words[1]);
}

int importFile(const std::string& file, const DataFolders& folders, const ProgramSettings& settings,
               const texts::StoreTransferTexts& say, std::ostream& out, std::ostream& err) {
  DBase store;
  store.shareOneWait();
  store.openFile(storeDatabasePath(settings));
  CsvImportResult result = importCsvFile(store, yearDataFolderOf(folders, settings), file);
  if (result.refused.empty()) {
    out << say.imported(result.stored) << "\n";
    return 0;
  }
  for (const CsvRowRefusal& row : result.refused) err << file << ":" << row.line << ": " << row.message << "\n";
  err << say.nothingImported(result.refused.size()) << "\n";
  return kRefused;
}

}  // namespace

bool isStoreTransferCommand(std::string_view word) {
  return std::find(kCommands.begin(), kCommands.end(), word) != kCommands.end();
}

bool storeTransferOperandsFit(const std::vector<std::string>& words) {
  return words.size() == 2 || (words.size() == 3 && words[0] == "export");
}

int runStoreTransferCommand(const std::vector<std::string>& words, const DataFolders& folders,
                            const ProgramSettings& settings, bool shiftJis, std::ostream& out, std::ostream& err,
                            const Environment& env) {
  const texts::StoreTransferTexts& say = japaneseMessages(env) ? texts::kStoreTransferJa : texts::kStoreTransferEn;
  const std::string& command = words[0];
  const std::string& file = words[1];
  if (command == "import") return importFile(file, folders, settings, say, out, err);
  if (command == "export") {
    exportFile(words, settings, shiftJis);
    out << say.exported(file) << "\n";
  } else if (command == "backup") {
    backupStore(storeDatabasePath(settings), file);
    out << say.backedUp(file) << "\n";
  } else {
    out << say.restored(file, restoreStore(storeDatabasePath(settings), file)) << "\n";
  }
  return 0;
}

}  // namespace tavi::cli

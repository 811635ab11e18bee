/*
 * Carries out the main menu's backup, restore, CSV export and CSV import. Each asks for its file
 * through the file dialogs and does its work inside reportingFailures, so a store or year-data
 * error becomes a warning instead of escaping. Backup and restore take the store's location from
 * the program settings each time, not from the open DBase; export and import work through the
 * DBase.
 */
#include "gui/store/store_transfers.h"

#include <QApplication>
#include <QProgressDialog>
#include <optional>

#include "core/chart/year_data_error.h"
#include "core/chart/year_data_folder.h"
#include "core/settings/program_settings.h"
#include "core/store/dbase.h"
#include "core/store/store_backup.h"
#include "core/store/store_copy.h"
#include "core/store/store_csv.h"
#include "core/store/store_csv_import.h"
#include "core/store/store_error.h"
#include "core/store/store_path.h"
#include "gui/forms/program_services.h"
#include "gui/platform/busy_cursor.h"
#include "gui/platform/file_dialogs.h"
#include "gui/platform/job_progress.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/command_line_texts.h"
#include "resources/texts/messages.h"
#include "resources/texts/store_messages.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

// What the windows say when a transfer is done: the tool's Japanese texts.
const texts::StoreTransferTexts& say() { return texts::kStoreTransferJa; }

// Runs work, showing a failure of the store or the year data as a message.
template <typename Work>
void reportingFailures(MessageBoxes& messages, Work&& work) {
  // Only StoreError and YearDataError are turned into messages; any other exception leaves the
  // call.
  try {
    work();
  } catch (const StoreError& error) {
    messages.ShowWarning(QString::fromUtf8(error.what()));
  } catch (const YearDataError& error) {
    messages.ShowWarning(QString::fromUtf8(error.what()));
  }
}

}  // namespace

StoreTransfers::StoreTransfers(ProgramServices& services, DBase& store) : services_(services), store_(store) {}

StoreLocation StoreTransfers::storeNow() const { return storeLocation(readProgramSettings(services_.folders.program)); }

void StoreTransfers::backUp() {
  auto target =
      services_.files->saveFile(qs(captions::kBackupTitle), proposedDocumentName(captions::kBackupNamePrefix, ".db"),
                                {qs(captions::kStoreFileFilter), qs(captions::kAnyFileFilter)});
  if (!target) return;
  reportingFailures(services_.messages, [&] {
    // There is no cancel button, and the dialog only appears once the backup has run 500 ms.
    QProgressDialog progress(qs(captions::kBackupProgress), QString(), 0, 100, QApplication::activeWindow());
    progress.setObjectName(QStringLiteral("backupProgress"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    progress.setCancelButton(nullptr);
    nameProgressBar(progress, captions::kBackupProgressName);
    ProgressSteps steps;
    // The callback gets the remaining count and the total, and done = total - remaining. The bar
    // moves only when steps.due allows it, so 30 of 100 remaining sets 70. Repainting happens on
    // every call.
    const BackupProgress told = [&progress, &steps](int remaining, int total) {
      if (steps.due(total - remaining, total)) {
        progress.setMaximum(total);
        progress.setValue(total - remaining);
      }
      repaintWhileWaiting();
    };
    const StoreLocation store = storeNow();
    // A server store and a store file are backed up by different routines, both writing to the
    // same chosen path.
    if (store.engine == StoreEngine::Server) {
      backupServerStore(store.address, utf8(target->path), told);
    } else {
      backupStore(store.address, utf8(target->path), told);
    }
    // The dialog is cleared before the message so that it does not stay behind the box.
    progress.reset();
    services_.messages.ShowInformation(qs(say().backedUp(utf8(target->path))));
  });
}

void StoreTransfers::restore() {
  std::optional<StoreLocation> store;
  // Reading the settings can throw, so it runs inside the handler; on failure store stays empty
  // and restore stops.
  reportingFailures(services_.messages, [&] { store = storeNow(); });
  if (!store) return;
  if (store->engine == StoreEngine::Server) {
    // Replacing the store of a whole office is no menu command: it is moved with tavi-cli.
    services_.messages.ShowWarning(qs(messages::storeRestoreOnServer(store->address)));
    return;
  }
  auto source = services_.files->openFile(qs(captions::kRestoreTitle),
                                          {qs(captions::kStoreFileFilter), qs(captions::kAnyFileFilter)});
  if (!source) return;
  // Any answer but Yes leaves the store untouched.
  if (services_.messages.ConfirmIrreversible(qs(messages::confirmRestore(utf8(source->path)))) != MessageAnswer::Yes)
    return;
  reportingFailures(services_.messages, [&] {
    BusyCursor busy;
    const std::string& path = store->address;
    // restoreStore returns the name under which the replaced store was kept, and the message
    // reports it.
    const std::string kept = restoreStore(path, utf8(source->path));
    store_.openFile(path);  // the restored file is the store now, not one put there behind its back
    services_.messages.ShowInformation(qs(say().restored(utf8(source->path), kept)));
  });
}

void StoreTransfers::exportCsv() {
  auto target =
      services_.files->saveFile(qs(captions::kExportTitle), proposedDocumentName(captions::kExportNamePrefix, ".csv"),
                                {qs(captions::kCsvUtf8Filter), qs(captions::kCsvShiftJisFilter)});
  if (!target) return;
  reportingFailures(services_.messages, [&] {
    {
      // The inner scope ends the busy cursor before the message box appears.
      BusyCursor busy;
      // The second filter, index 1, chooses Shift JIS; any other choice writes UTF-8 with a BOM.
      exportCsvFile(store_, std::nullopt, target->filter == 1 ? CsvEncoding::ShiftJis : CsvEncoding::Utf8WithBom,
                    utf8(target->path));
    }
    services_.messages.ShowInformation(qs(say().exported(utf8(target->path))));
  });
}

void StoreTransfers::importCsv() {
  auto source = services_.files->openFile(qs(captions::kImportTitle),
                                          {qs(captions::kCsvUtf8Filter), qs(captions::kAnyFileFilter)});
  if (!source) return;
  reportingFailures(services_.messages, [&] {
    // The lambda, called at once, limits the busy cursor to the import itself.
    CsvImportResult result = [&] {
      BusyCursor busy;  // every row's chart is looked up: a long file takes a while
      return importCsvFile(store_, currentYearDataFolder(services_.folders), utf8(source->path));
    }();
    // With no refused rows, the message gives the stored count. Otherwise a warning lists each
    // refused row's line and message.
    if (result.refused.empty()) {
      services_.messages.ShowInformation(qs(say().imported(result.stored)));
      return;
    }
    std::vector<std::pair<std::size_t, std::string>> rows;
    for (const CsvRowRefusal& row : result.refused) rows.emplace_back(row.line, row.message);
    services_.messages.ShowWarning(qs(messages::csvRowsRefused(say().nothingImported(result.refused.size()), rows)));
  });
}

}  // namespace tavi::gui

#include "gui/store/store_windows.h"

#include "core/store/dbase.h"
#include "gui/entry/initial_window.h"
#include "gui/forms/program_services.h"
#include "gui/store/data_creation_window.h"
#include "gui/store/stored_records_window.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {

StoreWindows::StoreWindows(ProgramServices& services, DBase& store)
    : services_(services), store_(store), transfers_(services, store) {}

std::optional<PersonEntry> StoreWindows::DataFileInput1() { return takeStoredPerson(captions::kStoredPerson1); }

std::optional<PersonEntry> StoreWindows::DataFileInput2() { return takeStoredPerson(captions::kStoredPerson2); }

std::optional<PersonEntry> StoreWindows::takeStoredPerson(std::string_view label) {
  QWidget& mainWindow = *services_.mainWindow;
  for (;;) {
    std::optional<Initial> initial = InitialWindow(label, services_, mainWindow).run();
    if (!initial) return std::nullopt;

    StoredRecordsWindow list(std::string(initial->code), services_, store_, mainWindow);
    list.show();
    if (!list.load()) {
      // The store could not list the table (already said): back to the initial window,
      // with everything picked so far kept.
      list.giveUp();
      continue;
    }
    // Every field of the picked record, with the initial of its table.
    return list.run();
  }
}

void StoreWindows::showDataCreation() {
  auto* window = new DataCreationWindow(services_, store_);
  window->show();
}

}  // namespace tavi::gui

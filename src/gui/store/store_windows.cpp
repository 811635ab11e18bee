#include "gui/store/store_windows.h"

#include "core/state/reading_state.h"
#include "core/store/dbase.h"
#include "gui/entry/initial_window.h"
#include "gui/forms/program_services.h"
#include "gui/store/data_creation_window.h"
#include "gui/store/stored_records_window.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {

StoreWindows::StoreWindows(ProgramServices& services, DBase& store)
    : services_(services), store_(store), transfers_(services, store) {}

void StoreWindows::DataFileInput1() { takeStoredPerson(captions::kStoredPerson1, services_.state.person1); }

void StoreWindows::DataFileInput2() { takeStoredPerson(captions::kStoredPerson2, services_.state.person2); }

void StoreWindows::takeStoredPerson(std::string_view label, PersonEntry& person) {
  ReadingState& s = services_.state;
  QWidget& mainWindow = *services_.mainWindow;
  for (;;) {
    s.initialPromptLabel = std::string(label);
    InitialWindow(services_, mainWindow).exec();
    // The flag stays set: the menu command stops at it.
    if (s.returnToMenu == 1) return;

    StoredRecordsWindow list(services_, store_, mainWindow);
    list.show();
    if (!list.load()) {
      // The store could not list the table (already said): back to the initial window,
      // with everything picked so far kept.
      list.giveUp();
      continue;
    }
    list.exec();
    if (s.returnToMenu == 1) return;
    // Every field of the picked record; the initial is the one just chosen.
    person = s.pickedEntry;
    person.initialCode = s.currentInitial;
    return;
  }
}

void StoreWindows::showDataCreation() {
  auto* window = new DataCreationWindow(services_, store_);
  window->show();
}

}  // namespace tavi::gui

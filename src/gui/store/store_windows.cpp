/*
 * Opens the store's windows from the main menu. Picking a stored person goes through an initial
 * window and then that table's record list, and loops back when listing fails. The ranking picks a
 * person, turns away one with a damaged chart, asks the experience questions and then opens a
 * ranking window that frees itself on close.
 */
#include "gui/store/store_windows.h"

#include "core/store/dbase.h"
#include "gui/entry/initial_window.h"
#include "gui/forms/program_services.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"
#include "gui/store/data_creation_window.h"
#include "gui/store/ranking_window.h"
#include "gui/store/stored_records_window.h"
#include "resources/texts/command_line_texts.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {

StoreWindows::StoreWindows(ProgramServices& services, DBase& store)
    : services_(services), store_(store), transfers_(services, store) {}

namespace {

// The pick's number and the rest are dropped, and only the person is kept.
std::optional<PersonEntry> personOf(std::optional<StoredPersonPick> pick) {
  if (!pick) return std::nullopt;
  return std::move(pick->record.person);
}

}  // namespace

std::optional<PersonEntry> StoreWindows::DataFileInput1() {
  return personOf(takeStoredPerson(captions::kStoredPerson1));
}

std::optional<PersonEntry> StoreWindows::DataFileInput2() {
  return personOf(takeStoredPerson(captions::kStoredPerson2));
}

std::optional<StoredPersonPick> StoreWindows::takeStoredPerson(std::string_view label) {
  QWidget& mainWindow = *services_.mainWindow;
  for (;;) {
    // The initial window gives nothing when it is left without a choice, and then the whole pick
    // ends.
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

bool StoreWindows::showRanking() {
  std::optional<StoredPersonPick> ranked = takeStoredPerson(captions::kRankedPerson);
  if (!ranked) return false;
  QWidget& mainWindow = *services_.mainWindow;
  // A damaged chart cannot be ranked; the main window is shown again, since no ranking window will
  // do it.
  if (!ranked->record.chartIntact) {
    services_.messages.ShowWarning(qs(texts::rankPersonDamaged(true, ranked->record.person.initialCode, ranked->num)));
    mainWindow.show();
    return false;
  }
  const ExperienceAnswers answers = askExperience(services_.questions);
  // The window gets no owner here and frees itself when it closes.
  auto* window = new RankingWindow(services_, store_, std::move(*ranked), answers);
  window->show();
  // rank() is false on a store failure or a cancel, and closing then frees the window.
  if (window->rank()) return true;
  window->close();  // shows the main window again
  return false;
}

void StoreWindows::showDataCreation() {
  auto* window = new DataCreationWindow(services_, store_);
  window->show();
}

}  // namespace tavi::gui

/*
 * Runs the main menu's reading commands over the shared ReadingState in services_. Each command
 * resets the record through startReading, hides the main window, then runs modal windows or the
 * store's windows one after another, returning as soon as one of them yields nothing. Entered or
 * stored persons are copied into person1 and person2, loadChartsOrReport puts both charts into the
 * record, and computeAndShowSummary records the reading and hands it to the result windows.
 * writeFlag is set only by MENUNEW, and it decides whether the charts are stored.
 */
#include "gui/shell/reading_commands.h"

#include <QApplication>
#include <QWidget>
#include <memory>

#include "core/pair/compute_reading.h"
#include "gui/entry/initial_window.h"
#include "gui/entry/person_entry_window.h"
#include "gui/forms/pair_charts.h"
#include "gui/forms/reading_state.h"
#include "gui/forms/result_window_set.h"
#include "gui/forms/store_commands.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"

namespace tavi::gui {

ReadingCommands::ReadingCommands(ProgramServices& services, QWidget& mainWindow)
    : services_(services), mainWindow_(mainWindow) {}

void ReadingCommands::startReading() {
  // MENUNEW sets writeFlag only after this reset, so the reset cannot undo it.
  ResetReadingState(services_.state);
  services_.state.returnToMenu = 0;
}

std::optional<PersonEntry> ReadingCommands::enterPerson(PairSide side) {
  std::optional<PersonEntry> person = PersonEntryWindow(side, services_, mainWindow_).run();
  // The record's person of that side changes only when the window returned a person. After a
  // cancel it keeps what the reset left.
  if (person) (side == PairSide::First ? services_.state.person1 : services_.state.person2) = *person;
  return person;
}

bool ReadingCommands::pickInitial(PairSide side, PersonEntry& person) {
  ReadingState& s = services_.state;
  // Form15 reads its prompt from the record, so the surname goes there first.
  s.initialPromptLabel = person.surname;
  std::optional<Initial> initial = InitialWindow(s.initialPromptLabel, services_, mainWindow_).run();
  if (!initial) return false;
  s.currentInitial = initial->code;
  // The code goes into three places: currentInitial, the local person that the caller later passes
  // to chart loading, and the record's person. The record needs its own copy because enterPerson
  // stored that person before the initial was known.
  person.initialCode = s.currentInitial;
  (side == PairSide::First ? s.person1 : s.person2).initialCode = s.currentInitial;
  return true;
}

std::optional<PersonEntry> ReadingCommands::takeStoredPerson(PairSide side) {
  // This needs services_.store to be set. The menu keeps these commands disabled when the store
  // windows are missing.
  std::optional<PersonEntry> person =
      side == PairSide::First ? services_.store->DataFileInput1() : services_.store->DataFileInput2();
  if (!person) return std::nullopt;
  ReadingState& s = services_.state;
  // A stored person already carries its initial, so no Form15 is asked and currentInitial comes
  // from the record.
  s.pickedEntry = *person;
  s.currentInitial = person->initialCode;
  (side == PairSide::First ? s.person1 : s.person2) = *person;
  return person;
}

void ReadingCommands::MENUNEW() {
  startReading();
  // With writeFlag at 1, loadChartsOrReport passes StorePair::Yes, so both persons are stored.
  services_.state.writeFlag = 1;
  mainWindow_.hide();
  std::optional<PersonEntry> first = enterPerson(PairSide::First);
  // The first person's initial is chosen before the second person is entered. A cancel in either
  // window ends the command.
  if (!first || !pickInitial(PairSide::First, *first)) return;
  std::optional<PersonEntry> second = enterPerson(PairSide::Second);
  if (!second || !pickInitial(PairSide::Second, *second)) return;
  if (auto pair = loadChartsOrReport(*first, *second)) computeAndShowSummary(*pair);
}

void ReadingCommands::MENUNEWFNO() {
  startReading();
  mainWindow_.hide();
  // Handles pending events, such as the hide, before the next modal window opens.
  QApplication::processEvents();
  std::optional<PersonEntry> first = enterPerson(PairSide::First);
  if (!first) return;
  QApplication::processEvents();
  std::optional<PersonEntry> second = enterPerson(PairSide::Second);
  if (!second) return;
  if (auto pair = loadChartsOrReport(*first, *second)) computeAndShowSummary(*pair);
}

void ReadingCommands::MENUOPEN() {
  startReading();
  mainWindow_.hide();
  std::optional<PersonEntry> first = takeStoredPerson(PairSide::First);
  if (!first) return;
  std::optional<PersonEntry> second = takeStoredPerson(PairSide::Second);
  if (!second) return;
  QApplication::processEvents();
  QApplication::processEvents();
  auto pair = loadChartsOrReport(*first, *second);
  if (!pair) return;
  QApplication::processEvents();
  computeAndShowSummary(*pair);
}

void ReadingCommands::RANKING() {
  startReading();
  mainWindow_.hide();
  services_.store->showRanking();
}

void ReadingCommands::MAKE_DATA() {
  startReading();
  mainWindow_.hide();
  services_.store->showDataCreation();
}

std::optional<std::array<ChartedPerson, 2>> ReadingCommands::loadChartsOrReport(const PersonEntry& first,
                                                                                const PersonEntry& second) {
  ReadingState& s = services_.state;
  // Storing follows writeFlag, so only MENUNEW stores. The lambda lets loadChartsOrSay bring the
  // main window back.
  auto pair = loadChartsOrSay(services_, first, second, s.writeFlag == 1 ? StorePair::Yes : StorePair::No,
                              [this] { mainWindow_.show(); });
  if (!pair) return std::nullopt;
  // The record gets the charts only on success. After a reported failure chart1 and chart2 keep
  // their reset values.
  s.chart1 = (*pair)[0].chart;
  s.chart2 = (*pair)[1].chart;
  return pair;
}

void ReadingCommands::computeAndShowSummary(const std::array<ChartedPerson, 2>& pair) {
  // The experience questions are asked before the reading is computed. The reading is held as a
  // shared const so the result windows can keep it after this returns.
  auto reading = std::make_shared<const Reading>(computeReading(pair[0], pair[1], askExperience(services_.questions)));
  // The record is filled before the summary window shows the reading.
  recordReading(services_.state, *reading);
  services_.results->show(std::move(reading));
}

}  // namespace tavi::gui

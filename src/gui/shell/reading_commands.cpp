#include "gui/shell/reading_commands.h"

#include <QApplication>
#include <QWidget>

#include "core/chart/year_data_error.h"
#include "core/chart/year_data_folder.h"
#include "core/state/compute_reading.h"
#include "core/state/load_charts.h"
#include "core/state/reading_state.h"
#include "core/store/store_error.h"
#include "gui/entry/initial_window.h"
#include "gui/entry/person_entry_window.h"
#include "gui/forms/result_window_set.h"
#include "gui/forms/store_commands.h"
#include "gui/platform/busy_cursor.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"

namespace tavi::gui {

ReadingCommands::ReadingCommands(ProgramServices& services, QWidget& mainWindow)
    : services_(services), mainWindow_(mainWindow) {}

void ReadingCommands::startReading() {
  ResetReadingState(services_.state);
  services_.state.returnToMenu = 0;
}

bool ReadingCommands::stoppedAtMenu() {
  if (services_.state.returnToMenu != 1) return false;
  services_.state.returnToMenu = 0;
  return true;
}

bool ReadingCommands::showPersonEntry(int person) {
  PersonEntryWindow window(person, services_, mainWindow_);
  window.exec();
  return !stoppedAtMenu();
}

bool ReadingCommands::showInitial() {
  InitialWindow window(services_, mainWindow_);
  window.exec();
  return !stoppedAtMenu();
}

void ReadingCommands::MENUNEW() {
  ReadingState& s = services_.state;
  startReading();
  s.writeFlag = 1;
  mainWindow_.hide();
  if (!showPersonEntry(1)) return;
  s.initialPromptLabel = s.person1.surname;
  if (!showInitial()) return;
  s.person1.initialCode = s.currentInitial;
  if (!showPersonEntry(2)) return;
  s.initialPromptLabel = s.person2.surname;
  if (!showInitial()) return;
  s.person2.initialCode = s.currentInitial;
  if (!loadChartsOrReport()) return;
  computeAndShowSummary();
}

void ReadingCommands::MENUNEWFNO() {
  startReading();
  mainWindow_.hide();
  QApplication::processEvents();
  if (!showPersonEntry(1)) return;
  QApplication::processEvents();
  if (!showPersonEntry(2)) return;
  if (!loadChartsOrReport()) return;
  computeAndShowSummary();
}

void ReadingCommands::MENUOPEN() {
  startReading();
  mainWindow_.hide();
  services_.store->DataFileInput1();
  if (stoppedAtMenu()) return;
  services_.store->DataFileInput2();
  if (stoppedAtMenu()) return;
  QApplication::processEvents();
  QApplication::processEvents();
  if (!loadChartsOrReport() || stoppedAtMenu()) return;
  QApplication::processEvents();
  computeAndShowSummary();
}

void ReadingCommands::MAKE_DATA() {
  startReading();
  mainWindow_.hide();
  services_.store->showDataCreation();
}

bool ReadingCommands::loadChartsOrReport() {
  try {
    BusyCursor busy;  // the store may be held by another program
    loadCharts(services_.state, currentYearDataFolder(services_.folders), services_.chartRows);
    return true;
  } catch (const YearDataError& error) {
    reportYearDataError(error);
  } catch (const StoreError& error) {
    // A row the store could not write: said, and back to the menu with nothing lost.
    services_.messages.ShowWarning(QString::fromUtf8(error.what()));
    mainWindow_.show();
  }
  return false;
}

void ReadingCommands::reportYearDataError(const YearDataError& error) {
  if (error.endsProgram()) {
    QApplication::beep();
    services_.messages.ShowWarning(QString::fromUtf8(error.what()));
    services_.endProgram();
    return;
  }
  services_.messages.ShowWarning(QString::fromUtf8(error.what()));
  mainWindow_.show();
}

void ReadingCommands::computeAndShowSummary() {
  ComputeReading(services_.state, services_.questions);
  services_.results->open(ResultWindowKind::Summary);
}

}  // namespace tavi::gui

#pragma once
// The reading commands of the main menu. Each resets the reading state, hides the main
// window and runs its chain of modal windows, stopping as soon as one of them went
// back to the menu; then the charts, the reading and the summary window.
#include "gui/forms/program_services.h"

class QWidget;

namespace tavi {
class YearDataError;
}

namespace tavi::gui {

class ReadingCommands {
 public:
  ReadingCommands(ProgramServices& services, QWidget& mainWindow);

  // "データをファイルに書く（&N）": Form1, Form15, Form2, Form15; both persons are stored.
  void MENUNEW();
  // "データをファイルに書かない(&M)": Form1, Form2.
  void MENUNEWFNO();
  // "データをファイルから入力(&O)": a stored person for each side (needs the store's windows).
  void MENUOPEN();
  // "ﾃﾞｰﾀ作成(&D)": the data-creation window (needs the store's windows).
  void MAKE_DATA();

 private:
  void startReading();
  // True when the last window went back to the menu; the flag is cleared for the next command.
  bool stoppedAtMenu();
  bool showPersonEntry(int person);
  bool showInitial();
  // Charts (stored when writeFlag is 1); false when a failure was reported.
  bool loadChartsOrReport();
  void reportYearDataError(const YearDataError& error);
  void computeAndShowSummary();

  ProgramServices& services_;
  QWidget& mainWindow_;
};

}  // namespace tavi::gui

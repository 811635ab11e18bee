#pragma once
// The reading commands of the main menu. Each resets the reading's record, hides the main
// window and runs its chain of modal windows, stopping as soon as one of them went
// back to the menu; then the charts, the reading and the summary window. The commands
// alone copy what the windows return, and the reading, into the record.
#include <array>
#include <optional>

#include "core/chart/chart_rows.h"
#include "core/entry/pair_side.h"
#include "core/pair/load_charts.h"
#include "gui/forms/program_services.h"

class QWidget;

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
  // "相性ランキング(&A)": the person to rank, then the ranking window (needs the store's windows).
  void RANKING();

 private:
  void startReading();
  // Form1 or Form2: the person entered, copied into person1 or person2.
  std::optional<PersonEntry> enterPerson(PairSide side);
  // Form15 asking for the initial of the person's surname, which the person (and the
  // record's person of that side) takes.
  bool pickInitial(PairSide side, PersonEntry& person);
  // The stored person the store's windows return, copied into the record as picked.
  std::optional<PersonEntry> takeStoredPerson(PairSide side);
  // Both persons' charts (stored when writeFlag is 1); nothing when a failure was reported.
  std::optional<std::array<ChartedPerson, 2>> loadChartsOrReport(const PersonEntry& first, const PersonEntry& second);
  // The whole reading, asked the experience questions, into the record and onto the screen.
  void computeAndShowSummary(const std::array<ChartedPerson, 2>& pair);

  ProgramServices& services_;
  QWidget& mainWindow_;
};

}  // namespace tavi::gui

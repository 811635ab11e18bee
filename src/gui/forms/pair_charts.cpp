/*
 * Loads both charts under a busy cursor and turns the two failure kinds into warning boxes. A year
 * data failure that ends the program beeps, warns and calls endProgram without running afterSaid.
 * Any other year data failure, or any store failure, warns and then runs afterSaid. Every failure
 * returns nullopt.
 */
#include "gui/forms/pair_charts.h"

#include <QApplication>

#include "core/chart/year_data_error.h"
#include "core/chart/year_data_folder.h"
#include "core/store/store_error.h"
#include "gui/platform/busy_cursor.h"
#include "gui/platform/message_boxes.h"

namespace tavi::gui {

std::optional<std::array<ChartedPerson, 2>> loadChartsOrSay(ProgramServices& services, const PersonEntry& first,
                                                            const PersonEntry& second, StorePair store,
                                                            const std::function<void()>& afterSaid) {
  try {
    // The cursor is restored when busy leaves the try block, before any warning is shown.
    BusyCursor busy;  // the store may be held by another program
    return loadCharts(first, second, currentYearDataFolder(services.folders), store, services.chartRows);
  } catch (const YearDataError& error) {
    if (error.endsProgram()) {
      QApplication::beep();
      services.messages.ShowWarning(QString::fromUtf8(error.what()));
      services.endProgram();
      return std::nullopt;
    }
    services.messages.ShowWarning(QString::fromUtf8(error.what()));
  } catch (const StoreError& error) {
    // A row the store could not write: said, with nothing lost.
    services.messages.ShowWarning(QString::fromUtf8(error.what()));
  }
  // An empty std::function is skipped, so the default argument does nothing.
  if (afterSaid) afterSaid();
  return std::nullopt;
}

}  // namespace tavi::gui

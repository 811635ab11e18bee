#pragma once
// What the main menu needs from the pair store's windows (the stored-records window
// Form12 and the data-creation window frmInputTavi) and its files.
#include <optional>

#include "core/entry/person_entry.h"

namespace tavi::gui {

class StoreCommands {
 public:
  virtual ~StoreCommands() = default;
  // Asks for person 1's initial ("一人目（男性）") and stored record: the person it holds,
  // with the initial of its table, or nothing when the user went back to the menu.
  virtual std::optional<PersonEntry> DataFileInput1() = 0;
  // The same for person 2 ("２人目（女性）").
  virtual std::optional<PersonEntry> DataFileInput2() = 0;
  // Shows frmInputTavi without modality; it shows the main window again when it closes.
  virtual void showDataCreation() = 0;
  // 相性ランキング: asks for the person to rank (the initial window, then the list), then the
  // experience questions, then shows the ranking without modality; it shows the main window
  // again when it closes. False when the user went back to the menu or nothing was ranked.
  virtual bool showRanking() = 0;
  // The whole store to a file, and back from one (the current store kept with a date).
  virtual void backUpStore() = 0;
  virtual void restoreStore() = 0;
  // The persons of every initial to a CSV file, and from one: all of its rows or none.
  virtual void exportCsv() = 0;
  virtual void importCsv() = 0;
};

}  // namespace tavi::gui

#pragma once
// The windows of the pair store as the main menu uses them: the reading of two stored
// persons (the initial window, then the stored-records window, for each person) and
// the data-creation window.
#include <string_view>

#include "gui/forms/store_commands.h"
#include "gui/store/store_transfers.h"
#include "gui/store/stored_records_window.h"

namespace tavi {
class DBase;
}  // namespace tavi

namespace tavi::gui {

struct ProgramServices;

class StoreWindows final : public StoreCommands {
 public:
  StoreWindows(ProgramServices& services, DBase& store);

  std::optional<PersonEntry> DataFileInput1() override;
  std::optional<PersonEntry> DataFileInput2() override;
  void showDataCreation() override;
  bool showRanking() override;
  void backUpStore() override { transfers_.backUp(); }
  void restoreStore() override { transfers_.restore(); }
  void exportCsv() override { transfers_.exportCsv(); }
  void importCsv() override { transfers_.importCsv(); }

 private:
  // One person: the initial window with the label, then the list of that initial, until a
  // record is picked; nothing when a window went back to the menu.
  std::optional<StoredPersonPick> takeStoredPerson(std::string_view label);

  ProgramServices& services_;
  DBase& store_;
  StoreTransfers transfers_;
};

}  // namespace tavi::gui

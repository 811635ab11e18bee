#pragma once
// The windows of the pair store as the main menu uses them: the reading of two stored
// persons (the initial window, then the stored-records window, for each person) and
// the data-creation window.
#include <string_view>

#include "gui/forms/store_commands.h"

namespace tavi {
class DBase;
struct PersonEntry;
}  // namespace tavi

namespace tavi::gui {

struct ProgramServices;

class StoreWindows final : public StoreCommands {
 public:
  StoreWindows(ProgramServices& services, DBase& store);

  void DataFileInput1() override;
  void DataFileInput2() override;
  void showDataCreation() override;

 private:
  // One person: the initial window with the label, then the list of that initial; the
  // picked record becomes the person. Stops with returnToMenu 1 when a window went back.
  void takeStoredPerson(std::string_view label, PersonEntry& person);

  ProgramServices& services_;
  DBase& store_;
};

}  // namespace tavi::gui

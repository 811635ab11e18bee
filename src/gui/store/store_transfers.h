#pragma once
// The store's files from the main menu: a backup of the whole store (with progress),
// a restore from one (after a question; the current store kept with a date), and the
// persons of every initial to and from a CSV file. Each asks for its file, says what it
// did, and shows a failure as a message; nothing is half written.
#include <string>

#include "core/store/store_location.h"

namespace tavi {
class DBase;
}

namespace tavi::gui {

struct ProgramServices;

class StoreTransfers {
 public:
  StoreTransfers(ProgramServices& services, DBase& store);

  void backUp();
  void restore();
  void exportCsv();
  void importCsv();

 private:
  // The store as the settings name it now: a file or a server's database.
  StoreLocation storeNow() const;

  ProgramServices& services_;
  DBase& store_;
};

}  // namespace tavi::gui

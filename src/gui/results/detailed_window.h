#pragma once
// The detailed reading window Form6: every number of the reading in a grid of 26 rows,
// person 1 in column 2 and person 2 in column 3. From here the text, compatibility and
// summary windows are reached; "閉じる" only hides it.
#include "gui/forms/result_window.h"

namespace tavi::gui {

class SpreadGrid;

class DetailedWindow final : public ResultWindow {
  Q_OBJECT

 public:
  // Loads the window: placement, then the grid cell by cell from the reading state.
  explicit DetailedWindow(ProgramServices& services);

  const SpreadGrid& grid() const { return *grid_; }

 private:
  SpreadGrid* grid_;
};

}  // namespace tavi::gui

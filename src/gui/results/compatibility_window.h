#pragma once
// The compatibility window Form10: the pair's compatibility in a small grid and, below
// it, the verdict and the depth of the bond in sentences. "閉じる" only hides it.
#include "gui/forms/result_window.h"

namespace tavi::gui {

class ProseBox;
class SpreadGrid;

class CompatibilityWindow final : public ResultWindow {
  Q_OBJECT

 public:
  // Loads the window: placement, the grid, then the composed compatibility text.
  explicit CompatibilityWindow(ProgramServices& services);

  const SpreadGrid& grid() const { return *grid_; }

 private:
  SpreadGrid* grid_;
  ProseBox* txtBun_;
};

}  // namespace tavi::gui

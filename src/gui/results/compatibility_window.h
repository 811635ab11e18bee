#pragma once
// The compatibility window Form10: the pair's compatibility in a small grid and, below
// it, the verdict and the depth of the bond in sentences. "閉じる" only hides it.
#include "gui/forms/control_kit.h"
#include "gui/forms/result_window.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

class QLabel;
class QPushButton;

namespace tavi::gui {

class ProseBox;
class SpreadGrid;

class CompatibilityWindow final : public ResultWindow {
  Q_OBJECT

 public:
  // The controls, by their designed names (also their object names).
  static constexpr Control<QLabel> kLabel1{"Label1", {0, 0, 1800, 450}, captions::kCompatibility};
  static constexpr Control<SpreadGrid> kGrid{"sprDisp", {0, 480, 6645, 2715}, captions::kCompatibilityGridName};
  static constexpr Control<QLabel> kLabel2{"Label2", {0, 3600, 1800, 300}, captions::kProseHeading};
  static constexpr Control<ProseBox> kTxtBun{"txtBun", {0, 3960, 6615, 1335}};
  static constexpr Control<QPushButton> kMODORU{"MODORU", {7560, 0, 1455, 495}, captions::kClose};
  static constexpr Control<QPushButton> kINSATU{"INSATU", {7560, 1440, 1455, 495}, captions::kPrintButton};
  static constexpr Control<QPushButton> kNEWINPUT{"NEWINPUT", {7560, 2520, 1455, 495}, captions::kBackToMenu};
  static constexpr Control<QPushButton> kCommand1{"Command1", {7560, 4560, 1455, 495}, captions::kHelpButton};

  // Loads the window: placement, the grid, then the composed compatibility text.
  CompatibilityWindow(ProgramServices& services, std::shared_ptr<const Reading> shown);

  const SpreadGrid& grid() const { return *grid_; }

 private:
  SpreadGrid* grid_;
  ProseBox* txtBun_;
};

}  // namespace tavi::gui

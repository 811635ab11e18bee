#pragma once
// The detailed reading window Form6: every number of the reading in a grid of 26 rows,
// person 1 in column 2 and person 2 in column 3. From here the text, compatibility and
// summary windows are reached; "閉じる" only hides it.
#include "gui/forms/control_kit.h"
#include "gui/forms/result_window.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

class QLabel;
class QPushButton;

namespace tavi::gui {

class SpreadGrid;

class DetailedWindow final : public ResultWindow {
  Q_OBJECT

 public:
  // The controls, by their designed names (also their object names).
  static constexpr Control<SpreadGrid> kGrid{"sprDisp", {0, 0, 7725, 6090}, captions::kDetailedGridName};
  static constexpr Control<QPushButton> kTUGI1{"TUGI1", {8040, 0, 1215, 495}, captions::kTextThis};
  static constexpr Control<QPushButton> kINSATU{"INSATU", {8040, 600, 1215, 495}, captions::kPrintThis};
  static constexpr Control<QPushButton> kNEWINPUT{"NEWINPUT", {8040, 1200, 1215, 495}, captions::kClose};
  static constexpr Control<QPushButton> kAISYOU{"AISYOU", {8040, 1800, 1215, 495}, captions::kCompatibility};
  static constexpr Control<QPushButton> kCommand1{"Command1", {8040, 2400, 1215, 495}, captions::kHelpButton};
  static constexpr Control<QPushButton> kCommand2{"Command2", {8040, 3000, 1215, 495}, captions::kSummaryTitle};
  static constexpr Control<QLabel> kLabel1{"Label1", {8040, 3600, 1215, 495}, captions::kDetailedTitle};

  // Loads the window: placement, then the grid cell by cell from the reading.
  DetailedWindow(ProgramServices& services, std::shared_ptr<const Reading> shown);

  const SpreadGrid& grid() const { return *grid_; }

 private:
  SpreadGrid* grid_;
};

}  // namespace tavi::gui

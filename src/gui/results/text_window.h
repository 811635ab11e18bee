#pragma once
// The text window Form7: the reading told in sentences, what person 1 feels about
// person 2 in the upper half and what person 2 feels about person 1 in the lower half,
// each as a heading and a body. "閉じる" only hides it.
#include "gui/forms/control_kit.h"
#include "gui/forms/result_window.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

class QLabel;
class QPushButton;

namespace tavi::gui {

class ProseBox;

class TextWindow final : public ResultWindow {
  Q_OBJECT

 public:
  // The controls, by their designed names (also their object names).
  static constexpr Control<ProseBox> kText1{"Text1", {600, 360, 8415, 855}};
  static constexpr Control<ProseBox> kText2{"Text2", {0, 1200, 9375, 1935}};
  static constexpr Control<QPushButton> kINSATU{"INSATU", {0, 3120, 1215, 855}, captions::kPrintThis};
  static constexpr Control<QPushButton> kCommand1{"Command1", {1320, 3120, 1215, 855}, captions::kBackToMenu};
  static constexpr Control<QPushButton> kMODORU{"MODORU", {2760, 3120, 1215, 855}, captions::kClose};
  static constexpr Control<QPushButton> kHELP{"HELP", {4080, 3480, 1215, 495}, captions::kHelpButton};
  static constexpr Control<QLabel> kLabel1{"Label1", {6000, 3240, 2655, 615}, captions::kTextCaption};
  static constexpr Control<ProseBox> kText3{"Text3", {600, 3960, 8655, 855}};
  static constexpr Control<ProseBox> kText4{"Text4", {120, 4800, 9375, 1695}};

  // Loads the window: placement, then the four boxes from the composed texts.
  TextWindow(ProgramServices& services, std::shared_ptr<const Reading> shown);

 private:
  ProseBox* heading1_;
  ProseBox* body1_;
  ProseBox* heading2_;
  ProseBox* body2_;
};

}  // namespace tavi::gui

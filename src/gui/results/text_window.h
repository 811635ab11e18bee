#pragma once
// The text window Form7: the reading told in sentences, what person 1 feels about
// person 2 in the upper half and what person 2 feels about person 1 in the lower half,
// each as a heading and a body. "閉じる" only hides it.
#include "gui/forms/result_window.h"

namespace tavi::gui {

class ProseBox;

class TextWindow final : public ResultWindow {
  Q_OBJECT

 public:
  // Loads the window: placement, then the four boxes from the composed texts.
  explicit TextWindow(ProgramServices& services);

 private:
  ProseBox* text1_;
  ProseBox* text2_;
  ProseBox* text3_;
  ProseBox* text4_;
};

}  // namespace tavi::gui

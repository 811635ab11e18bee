#pragma once
// The splash frmSplash: a borderless picture without a task-bar button, centred on
// the screen, shown while the program starts.
#include <QWidget>

#include "gui/forms/control_kit.h"

namespace tavi::gui {

class PictureBox;

class SplashWindow final : public QWidget {
  Q_OBJECT

 public:
  // The picture, filling the window.
  static constexpr Control<PictureBox> kImage1{"Image1", {0, 0, 9585, 5265}};

  // Loads and shows the splash at the centre of the screen.
  SplashWindow();
};

}  // namespace tavi::gui

#pragma once
// The splash frmSplash: a borderless picture without a task-bar button, centred on
// the screen, shown while the program starts.
#include <QWidget>

namespace tavi::gui {

class SplashWindow final : public QWidget {
  Q_OBJECT

 public:
  // Loads and shows the splash at the centre of the screen.
  SplashWindow();
};

}  // namespace tavi::gui

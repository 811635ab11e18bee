#pragma once
// A window of a reading's modal chain (Form1, Form2, Form15, Form12). It restores its
// placement when loaded and saves it whenever it is unloaded. It ends either forward
// (accepted: its run returns what it asked, and the command goes on) or back to the menu
// (rejected: the main window shown, its run returns nothing and the command stops); its
// close box goes back to the menu.
#include <QDialog>
#include <cstdint>

#include "gui/forms/program_services.h"

namespace tavi::gui {

class ChainWindow : public QDialog {
  Q_OBJECT

 public:
  // Designed client size in twips. The main window is the parent: the chain window is modal to it only, so the help
  // viewer stays usable.
  ChainWindow(const QString& name, int widthTwips, int heightTwips, int16_t helpTopic, ProgramServices& services,
              QWidget& mainWindow);

  // Back to the menu: unload, show the main window.
  void reject() override;

 protected:
  // Load: restores the saved placement (call once the controls exist).
  void restorePlacement();
  // Forward: unload as accepted.
  void goForward();
  void showHelp();
  void done(int result) override;
  // Enter presses the focused button or moves on from an option button; Esc does nothing.
  void keyPressEvent(QKeyEvent* event) override;

  ProgramServices& services_;

 private:
  int16_t helpTopic_;
};

}  // namespace tavi::gui

#pragma once
// A window that stands beside the others, modal to none (the result windows and the
// data-creation window): of fixed designed size, with its help topic. It restores its
// placement when loaded and saves it whenever it unloads; Enter presses the focused
// button or moves on from an option button.
#include <QWidget>
#include <cstdint>
#include <string_view>

#include "gui/forms/program_services.h"

namespace tavi::gui {

class ModelessWindow : public QWidget {
  Q_OBJECT

 public:
  // Designed client size in twips.
  ModelessWindow(std::string_view name, std::string_view caption, int widthTwips, int heightTwips, int16_t helpTopic,
                 ProgramServices& services);

 protected:
  // Load: restores the saved placement.
  void restorePlacement();
  void showHelp();

  // Unloading in any way saves the placement.
  void closeEvent(QCloseEvent* event) override;
  // Enter presses the focused button or moves on from an option button.
  void keyPressEvent(QKeyEvent* event) override;

  ProgramServices& services_;

 private:
  int16_t helpTopic_;
};

}  // namespace tavi::gui

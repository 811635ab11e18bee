#pragma once
// The main menu Form11: the picture and the menu bar. It lives for the whole run;
// closing it ends the program at once.
#include <QMainWindow>
#include <optional>

#include "gui/forms/program_services.h"
#include "gui/shell/reading_commands.h"

class QAction;
class QMenu;

namespace tavi::gui {

class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // Loads the window: caption and a reset reading state.
  explicit MainWindow(ProgramServices& services);

  ReadingCommands& commands() { return commands_; }

  // Shown again, it comes back where it was when hidden: a window manager places a window
  // shown without a position wherever it likes.
  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  QAction* addCommand(const char* name, std::string_view caption, void (MainWindow::*handler)());
  void buildMenus();

  void MENUNEW_Click() { commands_.MENUNEW(); }
  void MENUNEWFNO_Click() { commands_.MENUNEWFNO(); }
  void MENUOPEN_Click() { commands_.MENUOPEN(); }
  void MAKE_DATA_Click() { commands_.MAKE_DATA(); }
  void HELP_Click();
  void SEIHIN_Click();
  void PRINT_Click();
  void quit() { services_.endProgram(); }

  ProgramServices& services_;
  ReadingCommands commands_;
  std::optional<QPoint> placeWhenHidden_;
  std::optional<QPoint> returningTo_;  // while the window manager may still put it elsewhere
};

}  // namespace tavi::gui

#pragma once
// The main menu Form11: the picture and the menu bar. It lives for the whole run;
// closing it ends the program at once.
#include <QMainWindow>
#include <optional>

#include "gui/forms/control_kit.h"
#include "gui/forms/menu_kit.h"
#include "gui/forms/program_services.h"
#include "gui/forms/store_commands.h"
#include "gui/shell/reading_commands.h"
#include "resources/texts/window_texts.h"

class QAction;

namespace tavi::gui {

class PictureBox;

class MainWindow final : public QMainWindow {
  Q_OBJECT

  // What the menu commands run; declared ahead of the menu table that names them.
  void MENUNEW_Click() { commands_.MENUNEW(); }
  void MENUNEWFNO_Click() { commands_.MENUNEWFNO(); }
  void MENUOPEN_Click() { commands_.MENUOPEN(); }
  void MAKE_DATA_Click() { commands_.MAKE_DATA(); }
  void RANKING_Click() { commands_.RANKING(); }
  void BACKUP_Click() { services_.store->backUpStore(); }
  void RESTORE_Click() { services_.store->restoreStore(); }
  void EXPORT_Click() { services_.store->exportCsv(); }
  void IMPORT_Click() { services_.store->importCsv(); }
  void HELP_Click();
  void SEIHIN_Click();
  void PRINT_Click();
  void quit() { services_.endProgram(); }

 public:
  using Item = MenuItem<MainWindow>;

  // The menus, by their designed names (also their object names): the file menu's items
  // top to bottom, the file menu, then the commands on the bar itself.
  static constexpr Item kMenuNew{"MENUNEW", captions::kMenuNew, &MainWindow::MENUNEW_Click};
  static constexpr Item kMenuNewNoFile{"MENUNEWFNO", captions::kMenuNewNoFile, &MainWindow::MENUNEWFNO_Click};
  static constexpr Item kMenuSep{"MENUSEP"};
  static constexpr Item kMenuOpen{"MENUOPEN", captions::kMenuOpen, &MainWindow::MENUOPEN_Click};
  static constexpr Item kMenuRanking{"MENURANK", captions::kMenuRanking, &MainWindow::RANKING_Click};
  static constexpr Item kMenuSep2{"MENUSEP2"};
  static constexpr Item kBackup{"MENUBACKUP", captions::kMenuBackup, &MainWindow::BACKUP_Click};
  static constexpr Item kRestore{"MENURESTORE", captions::kMenuRestore, &MainWindow::RESTORE_Click};
  static constexpr Item kExport{"MENUEXPORT", captions::kMenuExport, &MainWindow::EXPORT_Click};
  static constexpr Item kImport{"MENUIMPORT", captions::kMenuImport, &MainWindow::IMPORT_Click};
  static constexpr Item kMenuSep3{"MENUSEP3"};
  static constexpr Item kMenuQuit{"MENUQUIT", captions::kMenuQuit, &MainWindow::quit};
  static constexpr const Item* kFileMenuItems[] = {&kMenuNew,     &kMenuNewNoFile, &kMenuSep,  &kMenuOpen,
                                                   &kMenuRanking, &kMenuSep2,      &kBackup,   &kRestore,
                                                   &kExport,      &kImport,        &kMenuSep3, &kMenuQuit};
  static constexpr PullDownMenu<MainWindow> kMenuFile{"MENUFILE", captions::kMenuFile, kFileMenuItems};
  static constexpr Item kMakeData{"MAKE_DATA", captions::kMakeData, &MainWindow::MAKE_DATA_Click};
  static constexpr Item kHelp{"HELP", captions::kHelp, &MainWindow::HELP_Click};
  static constexpr Item kOwari{"OWARI", captions::kMenuQuit, &MainWindow::quit};
  static constexpr Item kPrint{"PRINT", captions::kPrint, &MainWindow::PRINT_Click};
  static constexpr Item kSeihin{"SEIHIN", captions::kProduct, &MainWindow::SEIHIN_Click};
  // The menu bar, left to right.
  static constexpr MenuBarEntry<MainWindow> kMenuBar[] = {&kMenuFile, &kMakeData, &kHelp, &kOwari, &kPrint, &kSeihin};
  // The commands that work on the store, disabled without its windows.
  static constexpr const Item* kStoreItems[] = {&kMenuOpen, &kMenuRanking, &kMakeData, &kBackup,
                                                &kRestore,  &kExport,      &kImport};

  // The picture, stretched over the client area.
  static constexpr Control<PictureBox> kImage1{"Image1", {1320, 960, 9525, 6015}};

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
  QAction* addCommand(const Item& item);
  void buildMenus();

  ProgramServices& services_;
  ReadingCommands commands_;
  std::optional<QPoint> placeWhenHidden_;
  std::optional<QPoint> returningTo_;  // while the window manager may still put it elsewhere
};

}  // namespace tavi::gui

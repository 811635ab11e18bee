#include "gui/shell/main_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

#include "core/platform/twips.h"
#include "core/state/reading_state.h"
#include "gui/forms/control_kit.h"
#include "gui/platform/help_viewer.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/window_printer.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr int16_t kStepsHelpTopic = 2;
constexpr int16_t kProductHelpTopic = 10;
constexpr int kPlacingTime = 1000;  // ms in which a window manager places a window it maps

constexpr Control<PictureBox> kImage1{"Image1", {1320, 960, 9525, 6015}};  // the picture, stretched

}  // namespace

MainWindow::MainWindow(ProgramServices& services)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::WindowSystemMenuHint),
      services_(services),
      commands_(services, *this) {
  setObjectName(QStringLiteral("Form11"));
  setFixedSize(twipsToPixels(12255), twipsToPixels(7920));
  buildMenus();

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setAutoFillBackground(true);
  QPalette colours = client->palette();
  colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
  client->setPalette(colours);
  placeControl(*client, kImage1)->setPicture(QStringLiteral("images/main_picture.svg"));
  setCentralWidget(client);

  setWindowTitle(qs(captions::kMainCaption));
  services_.mainWindow = this;
  ResetReadingState(services_.state);
}

QAction* MainWindow::addCommand(const char* name, std::string_view caption, void (MainWindow::*handler)()) {
  auto* action = new QAction(qs(caption), this);
  action->setObjectName(QString::fromLatin1(name));
  connect(action, &QAction::triggered, this, handler);
  return action;
}

void MainWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(qs(captions::kMenuFile));
  file->setObjectName(QStringLiteral("MENUFILE"));
  file->addAction(addCommand("MENUNEW", captions::kMenuNew, &MainWindow::MENUNEW_Click));
  file->addAction(addCommand("MENUNEWFNO", captions::kMenuNewNoFile, &MainWindow::MENUNEWFNO_Click));
  file->addSeparator()->setObjectName(QStringLiteral("MENUSEP"));
  QAction* open = addCommand("MENUOPEN", captions::kMenuOpen, &MainWindow::MENUOPEN_Click);
  file->addAction(open);
  file->addSeparator()->setObjectName(QStringLiteral("MENUSEP2"));
  file->addAction(addCommand("MENUQUIT", captions::kMenuQuit, &MainWindow::quit));

  QAction* makeData = addCommand("MAKE_DATA", captions::kMakeData, &MainWindow::MAKE_DATA_Click);
  menuBar()->addAction(makeData);
  menuBar()->addAction(addCommand("HELP", captions::kHelp, &MainWindow::HELP_Click));
  menuBar()->addAction(addCommand("OWARI", captions::kMenuQuit, &MainWindow::quit));
  menuBar()->addAction(addCommand("PRINT", captions::kPrint, &MainWindow::PRINT_Click));
  menuBar()->addAction(addCommand("SEIHIN", captions::kProduct, &MainWindow::SEIHIN_Click));

  // The stored-records and data-creation windows come with the store.
  open->setEnabled(services_.store != nullptr);
  makeData->setEnabled(services_.store != nullptr);
}

void MainWindow::HELP_Click() { services_.help.ShowHelpTopic(kStepsHelpTopic); }

void MainWindow::SEIHIN_Click() { services_.help.ShowHelpTopic(kProductHelpTopic); }

void MainWindow::PRINT_Click() { services_.printer.PrintWindow(*centralWidget(), {}); }

void MainWindow::setVisible(bool visible) {
  if (!visible && isVisible()) placeWhenHidden_ = pos();
  bool returning = visible && !isVisible() && placeWhenHidden_;
  if (returning) move(*placeWhenHidden_);
  QMainWindow::setVisible(visible);
  // Some window managers place a window anew when it is mapped again, whatever position it
  // asks for; once mapped, a move is obeyed: the first other place it is put at is undone.
  returningTo_ = returning ? placeWhenHidden_ : std::nullopt;
  if (returning) QTimer::singleShot(kPlacingTime, this, [this] { returningTo_.reset(); });  // then the user's
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (!returningTo_ || pos() == *returningTo_) return;
  QPoint place = *returningTo_;
  returningTo_.reset();
  move(place);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  services_.endProgram();
  event->accept();
}

}  // namespace tavi::gui

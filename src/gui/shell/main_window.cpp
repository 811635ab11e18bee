/*
 * Main menu window. Its fixed size comes from twips, its menu bar is built from the kMenuBar
 * table, and its client area shows a picture on a coloured background. It registers itself in the
 * services and resets the reading state. Menu actions call member handlers, and the store's items
 * are disabled when there is no store. When the window is hidden and shown again, it returns to
 * its earlier position. For kPlacingTime after that, any window-manager re-placement is undone.
 * Closing the window ends the program.
 */
#include "gui/shell/main_window.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

#include "core/platform/twips.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/reading_state.h"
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

// The explicit length is needed because a string_view need not end in a null character.
QString designedName(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

MainWindow::MainWindow(ProgramServices& services)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::WindowSystemMenuHint),
      services_(services),
      commands_(services, *this) {
  setObjectName(QStringLiteral("Form11"));
  // The designed size of 12255 by 7920 twips is turned into pixels for the current screen.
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
  // The window registers in the services before the reading state is reset, so later handlers can
  // reach it.
  services_.mainWindow = this;
  ResetReadingState(services_.state);
}

QAction* MainWindow::addCommand(const Item& item) {
  auto* action = new QAction(qs(item.caption), this);
  action->setObjectName(designedName(item.name));
  // item.handler is a member function of MainWindow, called on this window.
  connect(action, &QAction::triggered, this, item.handler);
  // The stored-records and data-creation windows and the store's files come with the store.
  if (std::find(std::begin(kStoreItems), std::end(kStoreItems), &item) != std::end(kStoreItems))
    action->setEnabled(services_.store != nullptr);
  return action;
}

void MainWindow::buildMenus() {
  for (const MenuBarEntry<MainWindow>& entry : kMenuBar) {
    // Each bar entry is either a command placed directly on the bar or a pull-down menu of items.
    if (const Item* const* command = std::get_if<const Item*>(&entry)) {
      menuBar()->addAction(addCommand(**command));
      continue;
    }
    const PullDownMenu<MainWindow>& design = *std::get<const PullDownMenu<MainWindow>*>(entry);
    QMenu* menu = menuBar()->addMenu(qs(design.caption));
    menu->setObjectName(designedName(design.name));
    for (const Item* item : design.items) {
      // Separators also get their designed object names.
      if (item->isSeparator())
        menu->addSeparator()->setObjectName(designedName(item->name));
      else
        menu->addAction(addCommand(*item));
    }
  }
}

void MainWindow::HELP_Click() { services_.help.ShowHelpTopic(kStepsHelpTopic); }

void MainWindow::SEIHIN_Click() { services_.help.ShowHelpTopic(kProductHelpTopic); }

// Only the client area is printed, not the menu bar.
void MainWindow::PRINT_Click() { services_.printer.PrintWindow(*centralWidget(), {}); }

void MainWindow::setVisible(bool visible) {
  // The position is recorded only on a change from shown to hidden.
  if (!visible && isVisible()) placeWhenHidden_ = pos();
  // The window returns only when a hidden window is shown and a position was recorded earlier.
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
  // Nothing happens when no return is pending or the window already sits at the recorded place.
  if (!returningTo_ || pos() == *returningTo_) return;
  QPoint place = *returningTo_;
  // The pending place is cleared before the move, so the moveEvent that move triggers returns at
  // once. The correction is therefore applied only once.
  returningTo_.reset();
  move(place);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The program is ended first, and then the close is accepted.
  services_.endProgram();
  event->accept();
}

}  // namespace tavi::gui

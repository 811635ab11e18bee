/*
 * Base dialog for the chained input windows: a fixed-size, window-modal child of the main window.
 * Enter presses the focused button and Escape does nothing, so the close box is the only way back.
 * Rejecting sets the returnToMenu flag, hides the dialog and shows the main window again. Every
 * ending, whether accept or reject, saves the window's placement through done.
 */
#include "gui/shell/chain_window.h"

#include <QKeyEvent>
#include <QPushButton>

#include "core/shell/reading_state.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/window_placement_qt.h"

namespace tavi::gui {

ChainWindow::ChainWindow(const QString& name, QSize designedSize, ProgramServices& services, QWidget& mainWindow)
    : QDialog(&mainWindow,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint),
      services_(services) {
  setObjectName(name);
  // Window modality blocks input only to the main window, the parent, not to the whole
  // application.
  setWindowModality(Qt::WindowModal);
  setFixedSize(designedSize);
}

void ChainWindow::restorePlacement() { restoreWindowPlacement(*this, services_.placements); }

// Accepting goes through done, so the placement is saved on going forward too.
void ChainWindow::goForward() { accept(); }

QPushButton* ChainWindow::addButton(const char* name, std::string_view caption, QRect place) {
  auto* button = new QPushButton(qs(caption), this);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  // Because no button is default, the keyPressEvent handling below decides what Enter does.
  button->setAutoDefault(false);  // no default button: Enter in other controls presses nothing
  return button;
}

void ChainWindow::reject() {
  // The flag is set before QDialog::reject, so code reading the dialog's result already sees it.
  services_.state.returnToMenu = 1;
  hide();
  parentWidget()->show();
  // QDialog::reject calls the virtual done, so the placement is saved here as well.
  QDialog::reject();
}

void ChainWindow::done(int result) {
  saveWindowPlacement(*this, services_.placements);
  QDialog::done(result);
}

void ChainWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter presses a focused push button and otherwise does nothing. The key is consumed either
      // way.
      if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
      event->accept();
      return;
    // Escape is consumed so that QDialog does not reject the dialog.
    case Qt::Key_Escape:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace tavi::gui

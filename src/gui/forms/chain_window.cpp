/*
 * Sets up the modal windows of a reading's chain: each gets a fixed size from its twips and is
 * modal to the main window only. Every ending goes through done, which records the placement
 * before QDialog ends the window. Keys go first to the shared Enter handling.
 */
#include "gui/forms/chain_window.h"

#include <QKeyEvent>

#include "core/platform/twips.h"
#include "gui/forms/enter_key.h"
#include "gui/platform/help_viewer.h"
#include "gui/platform/window_placement_qt.h"

namespace tavi::gui {

ChainWindow::ChainWindow(const QString& name, int widthTwips, int heightTwips, int16_t helpTopic,
                         ProgramServices& services, QWidget& mainWindow)
    : QDialog(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      services_(services),
      helpTopic_(helpTopic) {
  setObjectName(name);
  setWindowModality(Qt::WindowModal);
  setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void ChainWindow::restorePlacement() { applySavedPlacement(*this, services_.placements); }

void ChainWindow::goForward() { accept(); }

void ChainWindow::showHelp() { services_.help.ShowHelpTopic(helpTopic_); }

void ChainWindow::reject() {
  QDialog::reject();  // unloads: saved while its frame is still known, then hidden
  // parentWidget() is the main window given to the constructor.
  parentWidget()->show();
}

void ChainWindow::done(int result) {
  // Recorded before QDialog::done runs, so every ending, accepted or rejected, saves the
  // placement.
  rememberPlacement(*this, services_.placements);
  QDialog::done(result);
}

void ChainWindow::keyPressEvent(QKeyEvent* event) {
  if (takeEnterKey(*this, *event)) return;
  if (event->key() == Qt::Key_Escape) {
    // Accepting Esc here keeps QDialog's own handler from seeing it, since that handler would
    // reject the dialog.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tavi::gui

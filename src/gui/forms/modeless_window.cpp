/*
 * Base for top-level windows that have no parent. Each gets a fixed size from twips, a title and
 * object name, and a help topic. The placement is restored only when a subclass calls
 * restorePlacement. It is saved in closeEvent, which subclasses extend by calling it first. Keys
 * not taken as Enter go on to QWidget's default handling.
 */
#include "gui/forms/modeless_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "core/platform/twips.h"
#include "gui/forms/enter_key.h"
#include "gui/platform/help_viewer.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/window_placement_qt.h"

namespace tavi::gui {

ModelessWindow::ModelessWindow(std::string_view name, std::string_view caption, int widthTwips, int heightTwips,
                               int16_t helpTopic, ProgramServices& services)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services),
      helpTopic_(helpTopic) {
  // The name is read as Latin-1 bytes; the caption goes through qs instead.
  setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  setWindowTitle(qs(caption));
  setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void ModelessWindow::restorePlacement() { applySavedPlacement(*this, services_.placements); }

void ModelessWindow::showHelp() { services_.help.ShowHelpTopic(helpTopic_); }

void ModelessWindow::closeEvent(QCloseEvent* event) {
  rememberPlacement(*this, services_.placements);
  // The close is always accepted, so it cannot be vetoed here.
  event->accept();
}

void ModelessWindow::keyPressEvent(QKeyEvent* event) {
  // Only keys that takeEnterKey leaves reach QWidget's handler.
  if (!takeEnterKey(*this, *event)) QWidget::keyPressEvent(event);
}

}  // namespace tavi::gui

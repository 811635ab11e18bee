#include "gui/forms/result_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>

#include "core/platform/twips.h"
#include "core/state/reading_state.h"
#include "gui/forms/enter_key.h"
#include "gui/platform/help_viewer.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/window_placement_qt.h"
#include "gui/platform/window_printer.h"

namespace tavi::gui {

ResultWindow::ResultWindow(std::string_view name, std::string_view caption, int widthTwips, int heightTwips,
                           int16_t helpTopic, ProgramServices& services)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services),
      helpTopic_(helpTopic) {
  setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  setWindowTitle(qs(caption));
  setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
  applySavedPlacement(*this, services_.placements);
  services_.results.add(*this);
  auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  connect(save, &QShortcut::activated, this, &ResultWindow::saveReport);
}

QLabel* ResultWindow::placeTitle(const Control<QLabel>& control, const QFont& font) {
  QLabel* title = placeControl(*this, control);
  title->setWordWrap(false);
  title->setFont(font);
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(QStringLiteral("QLabel { background: white; color: #C00000; padding: 1px 4px; }"));
  return title;
}

void ResultWindow::print() { services_.printer.PrintWindow(*this, printHidden_); }

void ResultWindow::saveReport() { services_.printer.SaveReport(*this, services_.state); }

void ResultWindow::showHelp() { services_.help.ShowHelpTopic(helpTopic_); }

void ResultWindow::returnToMenu() {
  services_.state.returnToMenu = 1;
  if (services_.mainWindow) services_.mainWindow->show();
  services_.results.CloseResultWindows();
}

void ResultWindow::closeEvent(QCloseEvent* event) {
  rememberPlacement(*this, services_.placements);
  services_.results.forget(*this);
  event->accept();
}

void ResultWindow::keyPressEvent(QKeyEvent* event) {
  if (!enterPressesFocusedButton(*this, *event)) QWidget::keyPressEvent(event);
}

}  // namespace tavi::gui

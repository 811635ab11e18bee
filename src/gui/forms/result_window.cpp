/*
 * Shared behaviour of the result windows. Each is built from its design row, restores its
 * placement, registers with the ResultWindowSet and binds Ctrl+S to the report. returnToMenu asks
 * the set to close every window, and each window's closeEvent removes it from the set.
 */
#include "gui/forms/result_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <algorithm>

#include "gui/forms/reading_state.h"
#include "gui/forms/window_setup.h"
#include "gui/platform/window_printer.h"

namespace tavi::gui {

ResultWindow::ResultWindow(ResultWindowKind kind, ProgramServices& services, std::shared_ptr<const Reading> reading)
    : ModelessWindow(designOf(kind).name, designOf(kind).caption, designOf(kind).widthTwips, designOf(kind).heightTwips,
                     designOf(kind).helpTopic, services),
      kind_(kind),
      reading_(std::move(reading)) {
  restorePlacement();
  // services_.results must already be set, because it is dereferenced without a check.
  services_.results->add(kind, *this);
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

void ResultWindow::saveReport() { services_.printer.SaveReport(*this, *reading_); }

void ResultWindow::returnToMenu() {
  services_.state.returnToMenu = 1;
  // mainWindow may still be null; the windows are closed either way.
  if (services_.mainWindow) services_.mainWindow->show();
  services_.results->CloseResultWindows();
}

void ResultWindow::leadWithButtons(const QList<QPushButton*>& buttons) {
  QList<QWidget*> order(buttons.begin(), buttons.end());
  // Walks the focus chain round to the window itself. Tab-focusable descendants that are not among
  // the buttons are appended after them, in their present order.
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    const bool button = std::find(buttons.begin(), buttons.end(), w) != buttons.end();
    if (!button && isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) order.append(w);
  }
  setTabChain(order);
  if (!buttons.isEmpty()) buttons.front()->setFocus(Qt::OtherFocusReason);
}

void ResultWindow::keyPressEvent(QKeyEvent* event) {
  // Only a plain Esc on a non-summary window hides it. A modified Esc, or an Esc on the summary,
  // goes to the base handler.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && kind_ != ResultWindowKind::Summary) {
    hide();
    event->accept();
    return;
  }
  ModelessWindow::keyPressEvent(event);
}

void ResultWindow::closeEvent(QCloseEvent* event) {
  ModelessWindow::closeEvent(event);
  // Forgotten after the placement is saved, so the next open loads the window anew.
  services_.results->forget(*this);
}

}  // namespace tavi::gui

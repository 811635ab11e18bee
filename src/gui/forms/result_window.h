#pragma once
// A window of a reading's results (a row of kResultWindowDesigns): modeless, filled from
// the reading it is given, which it keeps while it is loaded. It prints itself without its buttons, saves the
// reading's report (Ctrl+S) and leads back to the menu.
#include <QList>
#include <QPushButton>
#include <memory>

#include "core/pair/reading.h"

#include "gui/forms/control_kit.h"
#include "gui/forms/modeless_window.h"
#include "gui/forms/result_window_set.h"

namespace tavi::gui {

class ResultWindow : public ModelessWindow {
  Q_OBJECT

 public:
  // Loads the window as its kind's design row has it (name, caption, client size, help
  // topic) at its saved placement; it is registered as the reading's result window of its kind.
  ResultWindow(ResultWindowKind kind, ProgramServices& services, std::shared_ptr<const Reading> reading);

 protected:
  const Reading& reading() const { return *reading_; }
  const ProgramServices& services() const { return services_; }
  ResultWindowSet& results() { return *services_.results; }

  // The window's title label: white back, dark red text in the given font.
  QLabel* placeTitle(const Control<QLabel>& control, const QFont& font);
  // The buttons a printout leaves out, in the order they are hidden and shown again.
  void setPrintHidden(QList<QWidget*> buttons) { printHidden_ = std::move(buttons); }
  // Prints the window's client area on the default printer, without those buttons;
  // afterwards every one of them is visible.
  void print();
  // The report of the reading (鑑定書), saved where the user chooses.
  void saveReport();
  // "メニューへ戻る": returnToMenu := 1 in the reading's record, the main window shown, every
  // result window unloaded.
  void returnToMenu();

  // The window opens with the focus on its main action, and Tab goes through its buttons
  // (the main action first) before its read-only boxes, which stay reachable after them.
  // Call once every control exists.
  void leadWithButtons(const QList<QPushButton*>& buttons);

  // Unloading in any way saves the placement and ends the window's tracking.
  void closeEvent(QCloseEvent* event) override;
  // Esc hides a window of the summary's chain as its 閉じる does; the summary keeps it (closing
  // it ends the reading).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ResultWindowKind kind_;
  std::shared_ptr<const Reading> reading_;
  QList<QWidget*> printHidden_;
};

}  // namespace tavi::gui

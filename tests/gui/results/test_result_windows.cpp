/*
 * Checks behaviour shared by all four result windows: the detailed, text, compatibility and
 * summary windows. Each is reached through the fixture's open, by the kind listed in
 * kResultWindowDesigns. The tests cover loading from each design row and the unload order, the
 * back-to-menu buttons shown after printing, and Enter on a focused button. They also cover the
 * tab order from the grid through the buttons, the focus on opening and Esc, bringing a minimised
 * window forward, and Ctrl+S saving the report. Each test gets a fresh fixture and drops it in
 * cleanup.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "gui/platform/program_looks.h"
#include "gui/platform/qt_text.h"
#include "gui/results/compatibility_window.h"
#include "gui/results/detailed_window.h"
#include "gui/results/summary_window.h"
#include "gui/results/text_window.h"
#include "gui_test_support.h"

using namespace tavi;
using gui::ResultWindowKind;
using test::child;
using test::click;
using test::nameOf;
using test::namesOf;
using Form6 = gui::DetailedWindow;
using Form7 = gui::TextWindow;
using Form10 = gui::CompatibilityWindow;
using Form17 = gui::SummaryWindow;

// ResultWindowKind must be a registered metatype to serve as a QTest data column and to be read
// back with QFETCH.
Q_DECLARE_METATYPE(gui::ResultWindowKind)

// What the result windows share: the "メニューへ戻る" buttons that appear with the first
// printout and unload every result window, and Ctrl+S, which saves the reading's report.
class TestResultWindows : public QObject {
  Q_OBJECT

  std::unique_ptr<test::ResultWindowsFixture> f_;

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }
  void init() { f_ = std::make_unique<test::ResultWindowsFixture>(); }
  void cleanup() { f_.reset(); }

  // Each kind loads the window of its design row; unloading them all goes in the close
  // order, the summary last.
  void everyKindLoadsItsDesignAndAllUnloadInTheCloseOrder() {
    QStringList unloaded;
    QObject listening;  // ends the connections with the test
    // Each design row is opened in table order, and its window must carry that row's name and
    // caption.
    for (const gui::ResultWindowDesign& design : gui::kResultWindowDesigns) {
      QWidget* window = f_->open(design.kind);
      QVERIFY(window);
      const QString name = gui::qs(design.name);
      QCOMPARE(window->objectName(), name);
      QCOMPARE(window->windowTitle(), gui::qs(design.caption));
      // The name is captured by value because the loop's variable goes out of scope long before
      // the windows are destroyed.
      connect(window, &QObject::destroyed, &listening, [&unloaded, name] { unloaded << name; });
    }
    // Closing all the result windows must destroy them in the order Form6, Form7, Form10, Form17,
    // whatever order they were opened in.
    f_->t.results.CloseResultWindows();
    QVERIFY(f_->noneLoaded());
    QCOMPARE(unloaded, QStringList({"Form6", "Form7", "Form10", "Form17"}));
  }

  // The back button differs between windows: Form7 uses Command1 and Form10 uses NEWINPUT. The
  // hidden list names every button of that window.
  void afterPrintingBackToMenuUnloadsEveryResultWindow_data() {
    QTest::addColumn<ResultWindowKind>("kind");
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("Form7") << ResultWindowKind::Text << nameOf(Form7::kINSATU) << nameOf(Form7::kCommand1)
                           << namesOf(Form7::kINSATU, Form7::kMODORU, Form7::kHELP, Form7::kCommand1);
    QTest::newRow("Form10") << ResultWindowKind::Compatibility << nameOf(Form10::kINSATU) << nameOf(Form10::kNEWINPUT)
                            << namesOf(Form10::kINSATU, Form10::kMODORU, Form10::kNEWINPUT, Form10::kCommand1);
  }

  void afterPrintingBackToMenuUnloadsEveryResultWindow() {
    QFETCH(ResultWindowKind, kind);
    QFETCH(QString, print);
    QFETCH(QString, back);
    QFETCH(QStringList, hidden);
    // Every result window is opened first, so the back button has to unload the others as well,
    // not only its own window.
    for (const gui::ResultWindowDesign& other : gui::kResultWindowDesigns) f_->open(other.kind);
    QWidget* window = f_->open(kind);
    // The back button is found before printing, while it may still be invisible, so the check
    // below shows that the printout reveals it.
    auto* backButton = test::childNamed<QPushButton>(*window, back);
    click(*window, print);
    QCOMPARE(f_->t.printer.calls.size(), size_t(1));
    QCOMPARE(f_->t.printer.calls[0].buttons, hidden);
    QVERIFY(backButton->isVisible());  // also the one kept invisible until the printout

    backButton->click();
    // After the back button, no result window may remain. The main window must be shown, and the
    // return to the menu must be counted exactly once.
    QVERIFY(f_->noneLoaded());
    QVERIFY(f_->mainWindow.isVisible());
    QCOMPARE(f_->t.state.returnToMenu, 1);
  }

  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<ResultWindowKind>("kind");
    QTest::addColumn<QString>("help");
    QTest::newRow("Form17") << ResultWindowKind::Summary << nameOf(Form17::kCommand3);
    QTest::newRow("Form6") << ResultWindowKind::Detailed << nameOf(Form6::kCommand1);
    QTest::newRow("Form7") << ResultWindowKind::Text << nameOf(Form7::kHELP);
    QTest::newRow("Form10") << ResultWindowKind::Compatibility << nameOf(Form10::kCommand1);
  }

  void enterPressesTheFocusedButton() {
    QFETCH(ResultWindowKind, kind);
    QFETCH(QString, help);
    // The expected help topic comes from the window's design row, so one test covers all four
    // windows.
    const int topic = gui::designOf(kind).helpTopic;
    QWidget* window = f_->open(kind);
    test::activate(*window);
    auto* button = test::childNamed<QPushButton>(*window, help);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);  // the keypad's
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &held);  // a key held down presses once
    // Return and keypad Enter each press the button once. The expected count of two shows that the
    // auto-repeated Return added no third press.
    QCOMPARE(f_->t.help.topics, std::vector<int>(2, topic));
  }

  // Each cycle starts at the grid. Form6 then visits its six buttons; Form10 visits its text box
  // before the buttons.
  void tabLeavesTheGridForTheButtonsAndComesRound_data() {
    QTest::addColumn<ResultWindowKind>("kind");
    QTest::addColumn<QStringList>("cycle");
    QTest::newRow("Form6") << ResultWindowKind::Detailed
                           << namesOf(Form6::kGrid, Form6::kTUGI1, Form6::kINSATU, Form6::kNEWINPUT, Form6::kAISYOU,
                                      Form6::kCommand1, Form6::kCommand2);
    QTest::newRow("Form10") << ResultWindowKind::Compatibility
                            << namesOf(Form10::kGrid, Form10::kTxtBun, Form10::kMODORU, Form10::kINSATU,
                                       Form10::kCommand1);
  }

  void tabLeavesTheGridForTheButtonsAndComesRound() {
    QFETCH(ResultWindowKind, kind);
    QFETCH(QStringList, cycle);
    QWidget* window = f_->open(kind);
    test::activate(*window);
    auto* grid = child<gui::SpreadGrid>(*window, Form6::kGrid);  // Form10 names its grid alike
    grid->setFocus(Qt::TabFocusReason);
    // The active cell is set to column 2, row 3 before tabbing. The checks at the end then show
    // that Tab and Shift+Tab move the focus off the grid, not from cell to cell.
    grid->setActiveCell(2, 3);
    QCOMPARE(test::tabCycle(*window), cycle);
    // Shift+Tab from the grid wraps to the last control of the cycle.
    QCOMPARE(test::keyOnFocus(*window, Qt::Key_Backtab, Qt::ShiftModifier), cycle.last());
    QCOMPARE(grid->activeRow(), 3);
    QCOMPARE(grid->activeCol(), 2);
  }

  // Each window opens on its main action, whose buttons Tab reaches before the read-only
  // boxes; Esc takes a window of the summary's chain away as its 閉じる does.
  void theFocusOpensOnTheMainActionAndEscHidesAllButTheSummary() {
    // Every window must open with a push button focused, and the summary with its Command1.
    for (const gui::ResultWindowDesign& design : gui::kResultWindowDesigns) {
      QWidget* window = f_->open(design.kind);
      test::activate(*window);
      QWidget* focus = window->focusWidget();
      QVERIFY2(qobject_cast<QPushButton*>(focus), design.name.data());
      if (design.kind == ResultWindowKind::Summary) QCOMPARE(focus->objectName(), nameOf(Form17::kCommand1));
      const QStringList cycle = test::tabCycle(*window);
      // firstBox is the first control in tab order that is not a push button. Every control after
      // it must also be a non-button, so all the buttons come first.
      const auto firstBox = std::find_if(cycle.begin(), cycle.end(), [window](const QString& name) {
        return !qobject_cast<QPushButton*>(test::childNamed<QWidget>(*window, name));
      });
      QVERIFY2(std::all_of(firstBox, cycle.end(),
                           [window](const QString& name) {
                             return !qobject_cast<QPushButton*>(test::childNamed<QWidget>(*window, name));
                           }),
               qPrintable(cycle.join(",")));
      QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
      // After Esc, only the summary window stays visible; the other three are hidden.
      QCOMPARE(window->isVisible(), design.kind == ResultWindowKind::Summary);
    }
  }

  // Each row names a minimised window, the window that calls it and the caller's button that
  // brings it forward. The row names are the target windows' captions.
  void aMinimisedWindowIsRestoredWhenBroughtForward_data() {
    QTest::addColumn<ResultWindowKind>("kind");
    QTest::addColumn<ResultWindowKind>("from");
    QTest::addColumn<QString>("button");
    QTest::newRow("詳細") << ResultWindowKind::Detailed << ResultWindowKind::Summary << nameOf(Form17::kCommand1);
    QTest::newRow("概略鑑定") << ResultWindowKind::Summary << ResultWindowKind::Detailed << nameOf(Form6::kCommand2);
    QTest::newRow("相性判断") << ResultWindowKind::Compatibility << ResultWindowKind::Detailed
                              << nameOf(Form6::kAISYOU);
    QTest::newRow("この文章化") << ResultWindowKind::Text << ResultWindowKind::Detailed << nameOf(Form6::kTUGI1);
  }

  void aMinimisedWindowIsRestoredWhenBroughtForward() {
    QFETCH(ResultWindowKind, kind);
    QFETCH(ResultWindowKind, from);
    QFETCH(QString, button);
    QWidget* window = f_->open(kind);
    QWidget* caller = f_->open(from);
    window->showMinimized();
    QVERIFY(window->isMinimized());
    test::activate(*caller);
    click(*caller, button);
    // The button must reuse the existing instance, restore it from minimised, show it and make it
    // the active window.
    QCOMPARE(f_->t.results.window(kind), window);
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  void ctrlSSavesTheReportFromEveryResultWindow() {
    QStringList names;
    for (const gui::ResultWindowDesign& design : gui::kResultWindowDesigns) {
      QWidget* window = f_->open(design.kind);
      test::activate(*window);
      // Ctrl+S is sent to each window in table order. The printer records the name of every window
      // that asked for a report, so the list must match the opening order exactly.
      QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
      names << window->objectName();
    }
    QCOMPARE(f_->t.printer.reportsFrom, names);
  }
};

QTEST_MAIN(TestResultWindows)
#include "test_result_windows.moc"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "gui/platform/program_looks.h"
#include "gui_test_support.h"

using namespace tavi;
using gui::ResultWindowKind;
using test::child;
using test::click;

Q_DECLARE_METATYPE(gui::ResultWindowKind)

// What the result windows share: the "メニューへ戻る" buttons that appear with the first
// printout and unload all four windows, and Ctrl+S, which saves the reading's report.
class TestResultWindows : public QObject {
  Q_OBJECT

  std::unique_ptr<test::ResultWindowsFixture> f_;

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }
  void init() { f_ = std::make_unique<test::ResultWindowsFixture>(); }
  void cleanup() { f_.reset(); }

  void afterPrintingBackToMenuUnloadsEveryResultWindow_data() {
    QTest::addColumn<ResultWindowKind>("kind");
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("Form7") << ResultWindowKind::Text << "INSATU"
                           << "Command1" << QStringList({"INSATU", "MODORU", "HELP", "Command1"});
    QTest::newRow("Form10") << ResultWindowKind::Compatibility << "INSATU"
                            << "NEWINPUT" << QStringList({"INSATU", "MODORU", "NEWINPUT", "Command1"});
  }

  void afterPrintingBackToMenuUnloadsEveryResultWindow() {
    QFETCH(ResultWindowKind, kind);
    QFETCH(QString, print);
    QFETCH(QString, back);
    QFETCH(QStringList, hidden);
    for (auto other : {ResultWindowKind::Summary, ResultWindowKind::Detailed, ResultWindowKind::Text,
                       ResultWindowKind::Compatibility})
      f_->open(other);
    QWidget* window = f_->open(kind);
    auto* backButton = child<QPushButton>(*window, qPrintable(back));
    click(*window, qPrintable(print));
    QCOMPARE(f_->t.printer.calls.size(), size_t(1));
    QCOMPARE(f_->t.printer.calls[0].buttons, hidden);
    QVERIFY(backButton->isVisible());  // also the one kept invisible until the printout

    backButton->click();
    QVERIFY(f_->noneLoaded());
    QVERIFY(f_->mainWindow.isVisible());
    QCOMPARE(f_->t.state.returnToMenu, 1);
  }

  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<ResultWindowKind>("kind");
    QTest::addColumn<QString>("help");
    QTest::addColumn<int>("topic");
    QTest::newRow("Form17") << ResultWindowKind::Summary << "Command3" << 4;
    QTest::newRow("Form6") << ResultWindowKind::Detailed << "Command1" << 9;
    QTest::newRow("Form7") << ResultWindowKind::Text << "HELP" << 5;
    QTest::newRow("Form10") << ResultWindowKind::Compatibility << "Command1" << 11;
  }

  void enterPressesTheFocusedButton() {
    QFETCH(ResultWindowKind, kind);
    QFETCH(QString, help);
    QFETCH(int, topic);
    QWidget* window = f_->open(kind);
    test::activate(*window);
    auto* button = child<QPushButton>(*window, qPrintable(help));
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);  // the keypad's
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &held);  // a key held down presses once
    QCOMPARE(f_->t.help.topics, std::vector<int>(2, topic));
  }

  void tabLeavesTheGridForTheButtonsAndComesRound_data() {
    QTest::addColumn<ResultWindowKind>("kind");
    QTest::addColumn<QStringList>("cycle");
    QTest::newRow("Form6") << ResultWindowKind::Detailed
                           << QStringList({"sprDisp", "TUGI1", "INSATU", "NEWINPUT", "AISYOU", "Command1", "Command2"});
    QTest::newRow("Form10") << ResultWindowKind::Compatibility
                            << QStringList({"sprDisp", "txtBun", "MODORU", "INSATU", "Command1"});
  }

  void tabLeavesTheGridForTheButtonsAndComesRound() {
    QFETCH(ResultWindowKind, kind);
    QFETCH(QStringList, cycle);
    QWidget* window = f_->open(kind);
    test::activate(*window);
    auto* grid = child<gui::SpreadGrid>(*window, "sprDisp");
    grid->setFocus(Qt::TabFocusReason);
    grid->setActiveCell(2, 3);
    QCOMPARE(test::tabCycle(*window), cycle);
    QCOMPARE(test::keyOnFocus(*window, Qt::Key_Backtab, Qt::ShiftModifier), cycle.last());
    QCOMPARE(grid->activeRow(), 3);
    QCOMPARE(grid->currentIndex().column(), 1);
  }

  void aMinimisedWindowIsRestoredWhenBroughtForward_data() {
    QTest::addColumn<ResultWindowKind>("kind");
    QTest::addColumn<ResultWindowKind>("from");
    QTest::addColumn<QString>("button");
    QTest::newRow("詳細") << ResultWindowKind::Detailed << ResultWindowKind::Summary << "Command1";
    QTest::newRow("概略鑑定") << ResultWindowKind::Summary << ResultWindowKind::Detailed << "Command2";
    QTest::newRow("相性判断") << ResultWindowKind::Compatibility << ResultWindowKind::Detailed << "AISYOU";
    QTest::newRow("この文章化") << ResultWindowKind::Text << ResultWindowKind::Detailed << "TUGI1";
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
    click(*caller, qPrintable(button));
    QCOMPARE(f_->t.results.window(kind), window);
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  void ctrlSSavesTheReportFromEveryResultWindow() {
    QStringList names;
    for (auto kind : {ResultWindowKind::Summary, ResultWindowKind::Detailed, ResultWindowKind::Text,
                      ResultWindowKind::Compatibility}) {
      QWidget* window = f_->open(kind);
      test::activate(*window);
      QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
      names << window->objectName();
    }
    QCOMPARE(f_->t.printer.reportsFrom, names);
  }
};

QTEST_MAIN(TestResultWindows)
#include "test_result_windows.moc"

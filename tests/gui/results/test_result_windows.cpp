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

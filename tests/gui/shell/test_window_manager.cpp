// Placement under a real window manager (run by scripts/with-window-manager.sh): the
// main window returns where it was after a reading, a tampered stored placement never
// hides a window, a window closed and opened again comes back where it was, and a
// minimised result window brought forward comes back restored.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

#include "core/settings/window_placement.h"
#include "gui/entry/person_entry_window.h"
#include "gui/platform/program_looks.h"
#include "gui/results/detailed_window.h"
#include "gui/shell/main_window.h"
#include "gui_test_support.h"

using namespace tavi;

namespace {

// Lets the window manager map, frame and place what was shown.
void settle() { QTest::qWait(400); }

bool onTheScreen(const QWidget& window) {
  return QGuiApplication::primaryScreen()->availableGeometry().intersects(window.frameGeometry());
}

}  // namespace

class TestWindowManager : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TestServices> t_;

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }
  void init() { t_ = std::make_unique<test::TestServices>(); }

  void theMainWindowReturnsWhereItWas() {
    gui::MainWindow main(t_->services);
    main.show();  // placed by the window manager, as at start-up
    settle();
    main.windowHandle()->setFramePosition({310, 170});  // then moved, as a user drags it
    settle();
    QPoint before = main.pos();
    QCOMPARE(before, QPoint(310, 170));
    main.hide();
    QWidget results;  // a result window where the menu was, open while the menu comes back
    results.setGeometry(QRect(before, main.size()));
    results.show();
    settle();
    main.show();
    settle();
    QCOMPARE(main.pos(), before);
  }

  void aTamperedPlacementNeverHidesAWindow_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::newRow("narrow") << 1500 << 1500 << 6255 << 500;
    QTest::newRow("negative") << -9000 << -9000 << -200 << -300;
    QTest::newRow("off the screen") << 400000 << 400000 << 6255 << 10170;
  }

  void aTamperedPlacementNeverHidesAWindow() {
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, height);
    QFETCH(int, width);
    QWidget main;
    SaveWindowPlacement(t_->placements, "Form1", {top, left, height, width});
    gui::PersonEntryWindow form1(PairSide::First, t_->services, main);
    form1.show();
    settle();
    QVERIFY(form1.width() >= 678 && form1.height() >= 417);  // its designed size at least
    QVERIFY2(onTheScreen(form1), qPrintable(QStringLiteral("%1,%2").arg(form1.x()).arg(form1.y())));
    form1.reject();
  }

  void aWindowClosedAndOpenedAgainComesBackWhereItWas() {
    QWidget main;
    SaveWindowPlacement(t_->placements, "Form1", {3000, 4500, 6255, 10170});
    QPoint first;
    for (int round = 0; round < 3; ++round) {
      gui::PersonEntryWindow form1(PairSide::First, t_->services, main);
      form1.show();
      settle();
      if (round == 0) first = form1.pos();
      QCOMPARE(form1.pos(), first);  // no drift by the frame's height
      form1.reject();
      settle();
    }
  }

  void aMinimisedResultWindowBroughtForwardIsRestoredAndActive() {
    test::ResultWindowsFixture f;
    QWidget* summary = f.open(gui::ResultWindowKind::Summary);
    QWidget* detailed = f.open(gui::ResultWindowKind::Detailed);
    settle();
    summary->showMinimized();
    settle();
    QVERIFY(summary->windowHandle()->windowStates() & Qt::WindowMinimized);
    test::click(*detailed, gui::DetailedWindow::kCommand2);  // "概略鑑定"
    settle();
    QVERIFY(!(summary->windowHandle()->windowStates() & Qt::WindowMinimized));
    QVERIFY(summary->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(summary));
  }
};

QTEST_MAIN(TestWindowManager)
#include "test_window_manager.moc"

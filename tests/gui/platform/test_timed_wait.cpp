/*
 * Checks that WaitSeconds(0.25f) blocks for at least 250 ms while still running the event loop, so
 * timers due at 20 and 120 ms both fire.
 */
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "gui/platform/timed_wait.h"

class TestTimedWait : public QObject {
  Q_OBJECT

 private slots:
  void waitsTheTimeWhileEventsRun() {
    int fired = 0;
    QTimer::singleShot(20, [&] { ++fired; });
    QTimer::singleShot(120, [&] { ++fired; });
    QElapsedTimer clock;
    clock.start();
    tavi::gui::WaitSeconds(0.25f);
    QVERIFY(clock.elapsed() >= 250);
    QCOMPARE(fired, 2);
  }
};

QTEST_MAIN(TestTimedWait)
#include "test_timed_wait.moc"

/*
 * Checks the compatibility result window against one fixed reading of two people. It covers the
 * grid's names and scores, the verdict-and-bond sentence chosen from the total and the distance,
 * reloading without repeated text, and the close and help buttons. Each test gets a fresh
 * ResultWindowsFixture from init, and cleanup drops it so no window outlives its test.
 * verdictAndBond writes the two scores into the reading, opens the window and reads its text box,
 * then destroys the window, so that every call builds a new window from the new scores.
 */
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/entry/person_entry.h"
#include "core/platform/fixed_text.h"
#include "gui/platform/program_looks.h"
#include "gui/platform/spread_grid.h"
#include "gui/results/compatibility_window.h"
#include "gui_test_support.h"

using namespace tavi;
using gui::ResultWindowKind;
using CompatibilityWindow = gui::CompatibilityWindow;
using test::child;
using test::click;

class TestCompatibilityWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<test::ResultWindowsFixture> f_;

  gui::CompatibilityWindow* open() {
    return qobject_cast<gui::CompatibilityWindow*>(f_->open(ResultWindowKind::Compatibility));
  }

  // Returns the text box contents for one total and distance pair. The window is destroyed before
  // returning, so two calls in a row each compose their text from scratch.
  QString verdictAndBond(int16_t total, int16_t distance) {
    f_->reading.compat.compatTotal = total;
    f_->reading.compat.syuDistance = distance;
    auto* form10 = open();
    QString text = child<QPlainTextEdit>(*form10, CompatibilityWindow::kTxtBun)->toPlainText();
    form10->close();
    // Running the posted deferred deletes destroys the closed window now. Without this, the next
    // open could return the old instance still showing the previous scores.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return text;
  }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void init() {
    f_ = std::make_unique<test::ResultWindowsFixture>();
    Reading& s = f_->reading;
    s.person1 = {.surname = fixedText("山田"), .givenName = fixedText("太郎"), .sex = kMale, .initialCode = ""};
    s.person2 = {.surname = fixedText("鈴木"), .givenName = fixedText("花子"), .sex = kFemale, .initialCode = ""};
    // A total of -14 with a distance of 8 falls in the same bands as the "-1, 8" data row, so the
    // default reading gives the bad verdict that reloadingShowsTheVerdictOnce counts.
    s.compat = {.bloodCompat = 9,
                .relianceRelation = -8,
                .valuesCompat = 5,
                .initiativeRelation = -20,
                .compatTotal = -14,
                .syuDistance = 8,
                .wavelengthLabel = "同波長◎"};
  }

  void cleanup() { f_.reset(); }

  void theGridListsTheNamesAndTheCompatibility() {
    auto* form10 = open();
    QCOMPARE(form10->windowTitle(), QString("相性判断"));
    const gui::SpreadGrid& grid = form10->grid();
    // cellText takes the column first and the row second. Column 1 holds the labels and column 2
    // the values, with one row per item, ten in all. Names come back fixed width: two characters
    // plus 18 blanks.
    QCOMPARE(grid.maxRows(), 10);
    QCOMPARE(grid.cellText(1, 1), QString("一人目の氏"));
    QCOMPARE(grid.cellText(2, 1), QString("山田") + QString(18, ' '));
    QCOMPARE(grid.cellText(2, 4), QString("花子") + QString(18, ' '));
    QCOMPARE(grid.cellText(1, 5), QString("相性総合点"));
    QCOMPARE(grid.cellText(2, 5), QString("-14"));
    QCOMPARE(grid.cellText(2, 8), QString("-20"));
    QCOMPARE(grid.cellText(2, 10), QString("同波長◎"));
  }

  // Each row sits just on one side of a bound: totals -1 and 0, 9 and 10, 49 and 50; distances 6
  // and 7, 9 and 10. The linking word depends on the pair. Total 9 with distance 6 gives そして, but
  // total 10 with distance 9 gives しかし, and -1 with 8 gives そして again.
  void theVerdictChangesAtItsBoundsAndTheBondFollows_data() {
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QString>("start");
    QTest::newRow("-1, 6") << -1 << 6 << "相性は悪いです。しかし、縁はあります。";
    QTest::newRow("0, 7") << 0 << 7 << "相性はどちらかといえば良いほうです。しかし、縁はないとはいえませんが";
    QTest::newRow("9, 6") << 9 << 6 << "相性はどちらかといえば良いほうです。そして、縁はあります。";
    QTest::newRow("10, 9") << 10 << 9 << "相性は良いです。しかし、縁はないとはいえませんが";
    QTest::newRow("49, 10") << 49 << 10 << "相性は良いです。しかし、縁はないといえます。";
    QTest::newRow("50, 0") << 50 << 0 << "相性はとても良いです。そして、縁はあります。";
    QTest::newRow("-1, 8") << -1 << 8 << "相性は悪いです。そして、縁はないとはいえませんが";
  }

  void theVerdictChangesAtItsBoundsAndTheBondFollows() {
    QFETCH(int, total);
    QFETCH(int, distance);
    QFETCH(QString, start);
    // The data columns are int, so they are cast back to the int16_t width of the reading's
    // fields.
    QString text = verdictAndBond(static_cast<int16_t>(total), static_cast<int16_t>(distance));
    QVERIFY2(text.startsWith(start), qPrintable(text));
  }

  // Two loads of the same scores must give identical text in which the bad verdict appears once.
  // Text left from an earlier load must not be appended to.
  void reloadingShowsTheVerdictOnce() {
    QString first = verdictAndBond(-14, 8);
    QCOMPARE(verdictAndBond(-14, 8), first);
    QCOMPARE(first.count(QStringLiteral("相性は悪いです。")), 1);
  }

  // MODORU only hides the window: open then hands back the very same pointer. Command1 asks for
  // help topic 11, exactly once.
  void closeHidesAndHelpIsTopic11() {
    auto* form10 = open();
    click(*form10, CompatibilityWindow::kMODORU);
    QVERIFY(!form10->isVisible());
    QCOMPARE(open(), form10);
    click(*form10, CompatibilityWindow::kCommand1);
    QCOMPARE(f_->t.help.topics, std::vector<int>({11}));
  }
};

QTEST_MAIN(TestCompatibilityWindow)
#include "test_compatibility_window.moc"

/*
 * Checks the detailed result window. Its grid has 26 rows and 3 columns: person 1's reading is in
 * column 2 and person 2's in column 3, and the partner-name rows of each column hold the other
 * person. Its MODORU button only hides the window, while the close box destroys it and saves its
 * placement under "Form6". Its buttons open the text, compatibility and summary windows, ask for
 * help topic 9 and print with all six buttons hidden. Each test starts from a fresh fixture that
 * init fills, and cleanup drops it.
 */
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/platform/fixed_text.h"
#include "gui/platform/program_looks.h"
#include "gui/platform/spread_grid.h"
#include "gui/results/detailed_window.h"
#include "gui_test_support.h"

using namespace tavi;
using gui::ResultWindowKind;
using DetailedWindow = gui::DetailedWindow;
using test::child;
using test::click;

class TestDetailedWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<test::ResultWindowsFixture> f_;

  gui::DetailedWindow* open() { return qobject_cast<gui::DetailedWindow*>(f_->open(ResultWindowKind::Detailed)); }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  // Only the fields the grid test looks at are set; every other reading field keeps its default.
  void init() {
    f_ = std::make_unique<test::ResultWindowsFixture>();
    Reading& s = f_->reading;
    s.person1.surname = fixedText("山田");
    s.person1.givenName = fixedText("太郎");
    s.person1.sex = kMale;
    s.person1.birthYear = 1962;
    s.person2.surname = fixedText("鈴木");
    s.person2.givenName = fixedText("花子");
    s.person2.sex = kFemale;
    s.scores12.likingTotal = -35;
    s.scores21.initiativeScore = 20;
    s.likingText1 = "相手を嫌いです";
  }

  void cleanup() { f_.reset(); }

  void theGridHoldsTheReadingWithTheOtherPersonCrossedOver() {
    auto* form6 = open();
    QCOMPARE(form6->windowTitle(), QString("「ルミナート」詳細鑑定（数値化）"));
    const gui::SpreadGrid& grid = form6->grid();
    // cellText takes the column first and the row second, so (2, 6) is person 1's liking total and
    // (3, 14) is person 2's initiative score.
    QCOMPARE(grid.maxRows(), 26);
    QCOMPARE(grid.maxCols(), 3);
    QCOMPARE(grid.cellText(1, 3), QString("相手の氏"));
    QCOMPARE(grid.cellText(2, 1), QString("山田") + QString(18, ' '));
    QCOMPARE(grid.cellText(2, 3), QString("鈴木") + QString(18, ' '));  // person 2, seen from person 1
    // Column 3's partner rows show person 1: row 3 holds the surname and row 4 the given name,
    // each two characters plus 18 blanks.
    QCOMPARE(grid.cellText(3, 3), QString("山田") + QString(18, ' '));
    QCOMPARE(grid.cellText(3, 4), QString("太郎") + QString(18, ' '));
    QCOMPARE(grid.cellText(2, 5), QString("相手を嫌いです"));
    QCOMPARE(grid.cellText(2, 6), QString("-35"));
    QCOMPARE(grid.cellText(3, 14), QString("20"));
    QCOMPARE(grid.cellText(2, 15), QString("1962"));
    QCOMPARE(grid.cellText(3, 24), QString("女"));
    // The last row's label is four full-width blanks and both of its value cells are empty.
    QCOMPARE(grid.cellText(1, 26), QString("　　　　"));
    QCOMPARE(grid.cellText(2, 26), QString());
    QCOMPARE(grid.cellText(3, 26), QString());
  }

  void closeHidesAndTheCloseBoxReloadsTheSameGrid() {
    auto* form6 = open();
    click(*form6, DetailedWindow::kNEWINPUT);
    QVERIFY(!form6->isVisible());
    QCOMPARE(open(), form6);  // shown again as it was, not reloaded
    QVERIFY(form6->isVisible());

    // The QPointer becomes null once the window is destroyed. The check after closing therefore
    // proves that the close box unloads the window rather than just hiding it.
    QPointer<QWidget> closed = form6;
    form6->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closed);
    // Closing through the close box must have stored a placement under the window's object name.
    QVERIFY(RestoreWindowPlacement(f_->t.placements, "Form6").has_value());
    auto* reloaded = open();
    QVERIFY(reloaded);
    // The reloaded window is built again from the unchanged reading, so person 1's liking total is
    // back in its cell.
    QCOMPARE(reloaded->grid().cellText(2, 6), QString("-35"));
  }

  void theButtonsOpenTheOtherResultWindowsPrintAndHelp() {
    auto* form6 = open();
    click(*form6, DetailedWindow::kTUGI1);
    QVERIFY(f_->t.results.window(ResultWindowKind::Text)->isVisible());
    click(*form6, DetailedWindow::kAISYOU);
    QVERIFY(f_->t.results.window(ResultWindowKind::Compatibility)->isVisible());
    click(*form6, DetailedWindow::kCommand2);
    QVERIFY(f_->t.results.window(ResultWindowKind::Summary)->isVisible());
    click(*form6, DetailedWindow::kCommand1);
    QCOMPARE(f_->t.help.topics, std::vector<int>({9}));
    click(*form6, DetailedWindow::kINSATU);
    // The fixture's printer records one call per printout: the window's name and the buttons
    // hidden while the page is painted. All six buttons must be in that list.
    QCOMPARE(f_->t.printer.calls.size(), size_t(1));
    QCOMPARE(f_->t.printer.calls[0].window, QString("Form6"));
    QCOMPARE(f_->t.printer.calls[0].buttons,
             test::namesOf(DetailedWindow::kINSATU, DetailedWindow::kAISYOU, DetailedWindow::kNEWINPUT,
                           DetailedWindow::kTUGI1, DetailedWindow::kCommand1, DetailedWindow::kCommand2));
  }
};

QTEST_MAIN(TestDetailedWindow)
#include "test_detailed_window.moc"

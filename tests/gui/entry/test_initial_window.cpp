/*
 * Opens InitialWindow over a plain main widget with the recording services from TestServices, then
 * checks its kana chart layout, keyboard handling and what it hands back. init() makes fresh
 * services and a fresh main widget for each test. open() shows the window without a modal loop,
 * while runModal runs it modally, applies a callback to it and returns the optional Initial it
 * produced. Messages, help topics, program end calls and saved placements are then read back from
 * the services.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/platform/fixed_text.h"
#include "core/settings/window_placement.h"
#include "gui/entry/initial_window.h"
#include "gui/platform/program_looks.h"
#include "gui_test_support.h"

using namespace tavi;
using gui::InitialWindow;
using test::child;
using test::click;

class TestInitialWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TestServices> t_;
  std::unique_ptr<QWidget> main_;

  // The window is only shown, not run modally, so tests can click its buttons and check the result
  // straight away; the prompt defaults to empty.
  std::unique_ptr<InitialWindow> open(std::string_view prompt = {}) {
    auto window = std::make_unique<InitialWindow>(prompt, t_->services, *main_);
    window->show();
    return window;
  }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void init() {
    t_ = std::make_unique<test::TestServices>();
    main_ = std::make_unique<QWidget>();
  }

  void showsThePromptAndTheKanaChartWithNothingPicked() {
    auto form15 = open(fixedText("山田"));
    QCOMPARE(form15->windowTitle(), QString("名前の頭文字の入力"));
    // The prompt label holds the given text followed by 18 spaces, which makes 20 characters for
    // 山田.
    QCOMPARE(child(*form15, gui::InitialWindow::kPrompt)->text(), QString("山田") + QString(18, ' '));
    auto buttons = form15->findChildren<QRadioButton*>();
    // There are 44 kana buttons and none starts checked, which is why Next without a pick has
    // nothing to hand back.
    QCOMPARE(buttons.size(), 44);
    for (QRadioButton* b : buttons) QVERIFY(!b->isChecked());
    QVERIFY(!test::childNamed(*form15, gui::InitialWindow::kanaButtonName(37)));  // 37 is not used
    // The five-column chart: あ い う え お across, あ か さ ... down, や ゆ よ in columns 1, 3, 5.
    auto at = [&](std::string_view kana) {
      return test::childNamed(*form15, test::kanaButton(kana))->geometry().topLeft();
    };
    // Comparing top-left corners checks rows and columns of the chart without fixing any pixel
    // sizes.
    QCOMPARE(at("い").y(), at("あ").y());
    QVERIFY(at("い").x() > at("あ").x());
    QCOMPARE(at("か").x(), at("あ").x());
    QVERIFY(at("か").y() > at("あ").y());
    QCOMPARE(at("ゆ").x(), at("う").x());
    QCOMPARE(at("よ").x(), at("お").x());
    QCOMPARE(at("わ").x(), at("あ").x());
  }

  // The window opens on the chart; Tab goes on to 次へ, ヘルプ, 終了 and the read-only prompt.
  void opensOnTheChartAndTabGoesToNextHelpQuitAndThePrompt() {
    auto form15 = open();
    test::activate(*form15);
    // Focus starts on あ even though no kana is checked.
    QCOMPARE(form15->focusWidget()->objectName(), test::kanaButton("あ"));
    QStringList order;
    // Five Tabs make one full cycle: 次へ, ヘルプ, 終了, the prompt, and back to あ.
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(form15->focusWidget(), Qt::Key_Tab);
      order << form15->focusWidget()->objectName();
    }
    QCOMPARE(order, test::namesOf(gui::InitialWindow::kNextButton, gui::InitialWindow::kHelpButton,
                                  gui::InitialWindow::kQuitButton, gui::InitialWindow::kPrompt)
                        << test::kanaButton("あ"));
  }

  // The arrows select the kana they reach though nothing was picked, and Enter moves on.
  void theArrowsPickAndEnterMovesOnToNext() {
    auto form15 = open();
    test::activate(*form15);
    QRadioButton* a = test::childNamed<QRadioButton>(*form15, test::kanaButton("あ"));
    a->setFocus(Qt::TabFocusReason);
    // Right both moves focus to い and checks it. あ had focus but was never checked, and stays
    // unchecked.
    QTest::keyClick(a, Qt::Key_Right);
    QRadioButton* i = test::childNamed<QRadioButton>(*form15, test::kanaButton("い"));
    QCOMPARE(form15->focusWidget(), i);
    QVERIFY(i->isChecked());
    QVERIFY(!a->isChecked());
    // Down keeps the column and goes one row down, from い to き, which becomes checked.
    QTest::keyClick(i, Qt::Key_Down);
    QVERIFY(test::childNamed<QRadioButton>(*form15, test::kanaButton("き"))->isChecked());
    // Return here does not accept the window; it only moves focus to 次へ.
    QTest::keyClick(form15->focusWidget(), Qt::Key_Return);
    QCOMPARE(form15->focusWidget()->objectName(), test::nameOf(gui::InitialWindow::kNextButton));
  }

  // The codes are romanized spellings in the SI, TI, TU, HU style for し, ち, つ and ふ.
  void nextHandsBackTheCodeOfThePickedKana_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("code");
    QTest::newRow("あ") << test::kanaButton("あ") << "A";
    QTest::newRow("し") << test::kanaButton("し") << "SI";
    QTest::newRow("ち") << test::kanaButton("ち") << "TI";
    QTest::newRow("つ") << test::kanaButton("つ") << "TU";
    QTest::newRow("ふ") << test::kanaButton("ふ") << "HU";
    QTest::newRow("ゆ") << test::kanaButton("ゆ") << "YU";
    QTest::newRow("わ") << test::kanaButton("わ") << "WA";
  }

  void nextHandsBackTheCodeOfThePickedKana() {
    QFETCH(QString, button);
    QFETCH(QString, code);
    auto form15 = open();
    // The kana is clicked and then Next, from inside the modal loop; the value returned is
    // whatever the window handed back, or nothing when it was closed instead.
    std::optional<Initial> picked = test::runModal(*form15, [&](QWidget& w) {
      test::childNamed<QRadioButton>(w, button)->click();
      click(w, gui::InitialWindow::kNextButton);
    });
    QVERIFY(picked.has_value());
    QCOMPARE(QString::fromUtf8(picked->code.data(), picked->code.size()), code);
    QCOMPARE(form15->result(), int(QDialog::Accepted));
    // Accepting saves the window's placement under the name Form15.
    QVERIFY(RestoreWindowPlacement(t_->placements, "Form15").has_value());
  }

  void nextWithoutAPickSaysSoAndStays() {
    auto form15 = open();
    click(*form15, gui::InitialWindow::kNextButton);
    // Next with nothing picked shows exactly one message and leaves the window open.
    QCOMPARE(t_->messages.shown.size(), size_t(1));
    QCOMPARE(t_->messages.shown[0].text, QString("データが入力されてません"));
    QVERIFY(form15->isVisible());
  }

  void quitEndsTheProgramAndSavesNothing() {
    auto form15 = open();
    click(*form15, gui::InitialWindow::kQuitButton);
    QCOMPARE(child(*form15, gui::InitialWindow::kQuitButton)->text(), QString("終了"));
    // Quit calls the program-end service once and, unlike Next, saves no placement.
    QCOMPARE(t_->endProgramCalls, 1);
    QVERIFY(t_->placements.values.empty());
  }

  void closeBoxGoesBackToTheMenu() {
    auto form15 = open();
    // Closing yields no Initial, shows the main window again and does not end the program.
    QVERIFY(!test::runModal(*form15, [](QWidget& w) { w.close(); }));
    QVERIFY(main_->isVisible());
    QCOMPARE(t_->endProgramCalls, 0);
  }

  void helpIsTopic12() {
    click(*open(), gui::InitialWindow::kHelpButton);
    // One click asks for topic 12 exactly once.
    QCOMPARE(t_->help.topics, std::vector<int>({12}));
  }
};

QTEST_MAIN(TestInitialWindow)
#include "test_initial_window.moc"

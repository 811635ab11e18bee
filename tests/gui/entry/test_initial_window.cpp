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

  std::unique_ptr<InitialWindow> open() {
    auto window = std::make_unique<InitialWindow>(t_->services, *main_);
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
    t_->state.initialPromptLabel = fixedText("山田");
    auto form15 = open();
    QCOMPARE(form15->windowTitle(), QString("名前の頭文字の入力"));
    QCOMPARE(child<QLineEdit>(*form15, "Text1")->text(), QString("山田") + QString(18, ' '));
    auto buttons = form15->findChildren<QRadioButton*>();
    QCOMPARE(buttons.size(), 44);
    for (QRadioButton* b : buttons) QVERIFY(!b->isChecked());
    QVERIFY(!child<QRadioButton>(*form15, "Option37"));
    // The five-column chart: あ い う え お across, あ か さ ... down, や ゆ よ in columns 1, 3, 5.
    auto at = [&](const char* name) { return child<QRadioButton>(*form15, name)->geometry().topLeft(); };
    QCOMPARE(at("Option2").y(), at("Option1").y());
    QVERIFY(at("Option2").x() > at("Option1").x());
    QCOMPARE(at("Option6").x(), at("Option1").x());
    QVERIFY(at("Option6").y() > at("Option1").y());
    QCOMPARE(at("Option38").x(), at("Option3").x());
    QCOMPARE(at("Option40").x(), at("Option5").x());
    QCOMPARE(at("Option46").x(), at("Option1").x());
  }

  void tabGoesFromTheChartToNextThenHelpAndQuitLast() {
    auto form15 = open();
    test::activate(*form15);
    child<QWidget>(*form15, "Option1")->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(form15->focusWidget(), Qt::Key_Tab);
      order << form15->focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"Command1", "Command2", "MODORU"}));
  }

  void nextHandsBackTheCodeOfThePickedKana_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("code");
    QTest::newRow("あ") << "Option1"
                        << "A";
    QTest::newRow("し") << "Option12"
                        << "SI";
    QTest::newRow("ち") << "Option17"
                        << "TI";
    QTest::newRow("つ") << "Option18"
                        << "TU";
    QTest::newRow("ふ") << "Option28"
                        << "HU";
    QTest::newRow("ゆ") << "Option38"
                        << "YU";
    QTest::newRow("わ") << "Option46"
                        << "WA";
  }

  void nextHandsBackTheCodeOfThePickedKana() {
    QFETCH(QString, button);
    QFETCH(QString, code);
    auto form15 = open();
    child<QRadioButton>(*form15, button.toLatin1().constData())->click();
    click(*form15, "Command1");
    QCOMPARE(QString::fromStdString(t_->state.currentInitial), code);
    QCOMPARE(form15->result(), int(QDialog::Accepted));
    QCOMPARE(t_->state.returnToMenu, 0);
    QVERIFY(RestoreWindowPlacement(t_->placements, "Form15").has_value());
  }

  void nextWithoutAPickSaysSoAndStays() {
    t_->state.currentInitial = "KA";
    auto form15 = open();
    click(*form15, "Command1");
    QCOMPARE(t_->messages.shown.size(), size_t(1));
    QCOMPARE(t_->messages.shown[0].text, QString("データが入力されてません"));
    QVERIFY(form15->isVisible());
    QCOMPARE(t_->state.currentInitial, std::string("KA"));
  }

  void quitEndsTheProgramAndSavesNothing() {
    auto form15 = open();
    click(*form15, "MODORU");
    QCOMPARE(child<QPushButton>(*form15, "MODORU")->text(), QString("終了"));
    QCOMPARE(t_->endProgramCalls, 1);
    QVERIFY(t_->placements.values.empty());
  }

  void closeBoxGoesBackToTheMenu() {
    auto form15 = open();
    form15->close();
    QCOMPARE(t_->state.returnToMenu, 1);
    QVERIFY(main_->isVisible());
    QCOMPARE(t_->endProgramCalls, 0);
  }

  void helpIsTopic12() {
    click(*open(), "Command2");
    QCOMPARE(t_->help.topics, std::vector<int>({12}));
  }
};

QTEST_MAIN(TestInitialWindow)
#include "test_initial_window.moc"

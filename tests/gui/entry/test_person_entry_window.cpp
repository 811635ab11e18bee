#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/settings/window_placement.h"
#include "gui/entry/person_entry_window.h"
#include "gui/platform/program_looks.h"
#include "gui_test_support.h"
#include "resources/texts/messages.h"

using namespace tavi;
using gui::PersonEntryWindow;
using test::activate;
using test::child;
using test::click;

namespace {

const QString kConversionError = QString::fromUtf8(messages::kConversionError.data());
const QString kInvalidData = QString::fromUtf8(messages::kInvalidData.data());

QString text(const QWidget& window, const char* name) { return child<QLineEdit>(window, name)->text(); }
void setText(const QWidget& window, const char* name, const QString& value) {
  child<QLineEdit>(window, name)->setText(value);
}
bool checked(const QWidget& window, const char* name) { return child<QRadioButton>(window, name)->isChecked(); }

}  // namespace

class TestPersonEntryWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TestServices> t_;
  std::unique_ptr<QWidget> main_;

  std::unique_ptr<PersonEntryWindow> open(int person) {
    auto window = std::make_unique<PersonEntryWindow>(person, t_->services, *main_);
    window->show();
    activate(*window);
    return window;
  }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void init() {
    t_ = std::make_unique<test::TestServices>();
    main_ = std::make_unique<QWidget>();
  }

  void opensWithTheSampleDefaults() {
    auto form1 = open(1);
    QCOMPARE(form1->objectName(), QString("Form1"));
    QCOMPARE(form1->windowTitle(), QString("１人目（男性）のデータを入力してね。入力したらボタンをクリックしてね"));
    QStringList values;
    for (const char* name :
         {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text10", "Text11"})
      values << text(*form1, name);
    QCOMPARE(values, QStringList({"山田", "太郎", "37", "1", "8", "12", "1", "3", "埼玉県", "3"}));
    for (const char* name : {"Option12", "Option1", "Option4", "Option8"}) QVERIFY2(checked(*form1, name), name);
    QCOMPARE(child<QRadioButton>(*form1, "Option14")->text(), QString("令和"));

    auto form2 = open(2);
    QCOMPARE(form2->windowTitle(), QString("2人目（女性）のデータを入力してね。入力したらボタン押してね！"));
    values.clear();
    for (const char* name : {"Text2", "Text3", "Text4", "Text5", "Text10"}) values << text(*form2, name);
    QCOMPARE(values, QStringList({"花子", "44", "9", "28", "北海道"}));
    for (const char* name : {"Option12", "Option2", "Option4", "Option8"}) QVERIFY2(checked(*form2, name), name);
  }

  void nextStoresThePersonAndUnloads() {
    auto form1 = open(1);
    setText(*form1, "Text1", "長谷川長谷川長谷川長");  // 10 characters
    child<QRadioButton>(*form1, "Option7")->setChecked(true);
    child<QRadioButton>(*form1, "Option5")->setChecked(true);
    click(*form1, "Command1");
    QCOMPARE(form1->result(), int(QDialog::Accepted));
    QVERIFY(!form1->isVisible());
    const PersonEntry& p = t_->state.person1;
    QCOMPARE(QString::fromStdString(p.surname), QString("長谷川長谷川長谷川長") + QString(10, ' '));
    QCOMPARE(QString::fromStdString(p.givenName), QString("太郎") + QString(18, ' '));
    QCOMPARE(p.birthYear, 1962);
    QCOMPARE(p.birthMonth, 1);
    QCOMPARE(p.birthDay, 8);
    QCOMPARE(p.birthHour, 12);
    QCOMPARE(p.birthMinute, 1);
    QCOMPARE(p.sex, kMale);
    QCOMPARE(p.bloodType, kBloodAB);
    QCOMPARE(p.eldestChild, kEldest);
    QCOMPARE(p.workSuccess, 3);
    QCOMPARE(p.looks, 3);
    QCOMPARE(t_->state.returnToMenu, 0);
    QVERIFY(t_->messages.shown.empty());
    QVERIFY(RestoreWindowPlacement(t_->placements, "Form1").has_value());
  }

  void eraConversions_data() {
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("western");
    QTest::newRow("平成 16") << "Option13"
                             << "16" << 2004;
    QTest::newRow("明治 45") << "Option10"
                             << "45" << 1912;
    QTest::newRow("大正 15") << "Option11"
                             << "15" << 1926;
    QTest::newRow("令和 5") << "Option14"
                            << "5" << 2023;
    QTest::newRow("昭和 0") << "Option12"
                            << "0" << 1925;
    QTest::newRow("西暦 0") << "Option9"
                            << "0" << 0;
    QTest::newRow("西暦 3000") << "Option9"
                               << "3000" << 3000;
  }

  void eraConversions() {
    QFETCH(QString, era);
    QFETCH(QString, year);
    QFETCH(int, western);
    auto form2 = open(2);
    child<QRadioButton>(*form2, era.toLatin1().constData())->setChecked(true);
    setText(*form2, "Text3", year);
    click(*form2, "Command1");
    QVERIFY(t_->messages.shown.empty());
    QCOMPARE(int(t_->state.person2.birthYear), western);
    QCOMPARE(t_->state.person2.sex, kFemale);
  }

  void refusals_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");  // where the focus ends: the failing field, or where it was
    QTest::newRow("empty year") << "Text3"
                                << "" << kConversionError << "Text1";
    QTest::newRow("letters pasted into the month") << "Text4"
                                                   << "ab" << kConversionError << "Text1";
    QTest::newRow("year 3001") << "Text3"
                               << "3001" << kInvalidData << "Text3";
    QTest::newRow("month 13") << "Text4"
                              << "13" << kInvalidData << "Text4";
    QTest::newRow("day 0") << "Text5"
                           << "0" << kInvalidData << "Text5";
    QTest::newRow("hour 25") << "Text6"
                             << "25" << kInvalidData << "Text6";
    QTest::newRow("minute 61") << "Text7"
                               << "61" << kInvalidData << "Text7";
    QTest::newRow("work success 0") << "Text8"
                                    << "0" << kInvalidData << "Text8";
    QTest::newRow("looks 0") << "Text11"
                             << "0" << kInvalidData << "Text11";
  }

  void refusals() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    auto form1 = open(1);
    setText(*form1, "Text8", "5");
    setText(*form1, field.toLatin1().constData(), value);
    child<QLineEdit>(*form1, "Text1")->setFocus();
    child<QPushButton>(*form1, "Command1")->click();
    QCOMPARE(t_->messages.shown.size(), size_t(1));
    QCOMPARE(t_->messages.shown[0].text, message);
    QCOMPARE(int(t_->messages.shown[0].icon), int(gui::MessageIcon::Exclamation));
    QVERIFY(form1->isVisible());
    QCOMPARE(form1->focusWidget()->objectName(), focus);
    if (focus == field) QCOMPARE(child<QLineEdit>(*form1, focus.toLatin1().constData())->selectedText(), value);
  }

  void edgeValuesAreAccepted() {
    auto form1 = open(1);
    setText(*form1, "Text5", "31");
    setText(*form1, "Text4", "2");
    setText(*form1, "Text6", "24");
    setText(*form1, "Text7", "60");
    setText(*form1, "Text8", "5");
    setText(*form1, "Text11", "5");
    click(*form1, "Command1");
    QVERIFY(t_->messages.shown.empty());
    QCOMPARE(form1->result(), int(QDialog::Accepted));
  }

  void enterWalksTheFieldsToNextWhichEnterPresses() {
    auto form1 = open(1);
    child<QLineEdit>(*form1, "Text1")->setFocus();
    QStringList walked;
    for (int i = 0; i < 10; ++i) {
      walked << form1->focusWidget()->objectName();
      QTest::keyClick(form1->focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(walked,
             QStringList({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text10", "Text11"}));
    QCOMPARE(form1->focusWidget()->objectName(), QString("Command1"));
    QTest::keyClick(form1->focusWidget(), Qt::Key_Return);
    QCOMPARE(form1->result(), int(QDialog::Accepted));
  }

  void tabOrderEndsWithTheButtonsAndTheGroupsAtTheirSelectedButtons() {
    auto form1 = open(1);
    QStringList order;
    QWidget* w = child<QWidget>(*form1, "Command1");
    for (; order.size() < 8; w = w->nextInFocusChain()) {
      if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
    }
    // 男, A, それ以外, then the buttons, 昭和 and round to the surname.
    QCOMPARE(order,
             QStringList({"Command1", "Option1", "Option4", "Option8", "MODORU", "Command2", "Option12", "Text1"}));
  }

  void tabEntersAGroupAtItsSelectedButtonAndTheArrowsMoveWithin() {
    auto form1 = open(1);
    test::activate(*form1);
    child<QWidget>(*form1, "Option1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form1->focusWidget(), Qt::Key_Tab);
    QCOMPARE(form1->focusWidget()->objectName(), QString("Option4"));  // A, not O
    QTest::keyClick(form1->focusWidget(), Qt::Key_Space);
    QVERIFY(child<QRadioButton>(*form1, "Option4")->isChecked());  // Space changes nothing
    QTest::keyClick(form1->focusWidget(), Qt::Key_Right);
    QCOMPARE(form1->focusWidget()->objectName(), QString("Option5"));
    QVERIFY(child<QRadioButton>(*form1, "Option5")->isChecked());
    QTest::keyClick(form1->focusWidget(), Qt::Key_Tab);
    QCOMPARE(form1->focusWidget()->objectName(), QString("Option8"));  // out of the group
  }

  void backToMenuAndTheCloseBoxReturnToTheMenu() {
    for (bool closeBox : {false, true}) {
      t_->placements.values.clear();
      main_->hide();
      auto form2 = open(2);
      if (closeBox)
        form2->close();
      else
        click(*form2, "MODORU");
      QCOMPARE(form2->result(), int(QDialog::Rejected));
      QVERIFY(!form2->isVisible());
      QCOMPARE(t_->state.returnToMenu, 1);
      QVERIFY(main_->isVisible());
      QVERIFY(RestoreWindowPlacement(t_->placements, "Form2").has_value());
      t_->state.returnToMenu = 0;
    }
  }

  void enterAndEscapeOnAnOptionDoNothing() {
    auto form1 = open(1);
    child<QWidget>(*form1, "Option4")->setFocus();
    QTest::keyClick(child<QWidget>(*form1, "Option4"), Qt::Key_Return);
    QTest::keyClick(child<QWidget>(*form1, "Option4"), Qt::Key_Escape);
    QVERIFY(form1->isVisible());
    QCOMPARE(t_->state.returnToMenu, 0);
  }

  void theFocusFrameStandsOutFromTheDarkBackground() {
    for (int person : {1, 2}) {
      auto window = open(person);
      QColor focus = window->palette().color(QPalette::Highlight);
      QColor background = window->palette().color(QPalette::Window);
      QVERIFY2(qGray(focus.rgb()) - qGray(background.rgb()) > 100, qPrintable(focus.name()));  // as bright as seen
    }
  }

  void helpOpensTheWindowsTopic() {
    click(*open(1), "Command2");
    click(*open(2), "Command2");
    QCOMPARE(t_->help.topics, std::vector<int>({8, 13}));
  }

  void restoresItsSavedPlacement() {
    SaveWindowPlacement(t_->placements, "Form1", {1500, 1800, 6255, 10170});
    auto form1 = open(1);
    QCOMPARE(form1->pos(), QPoint(120, 100));
    QCOMPARE(form1->size(), QSize(678, 417));
  }
};

QTEST_MAIN(TestPersonEntryWindow)
#include "test_person_entry_window.moc"

/*
 * Runs PersonEntryWindow for the first and second person against the recording services, and
 * checks its defaults, the PersonEntry it returns, era year conversion, refusals, focus movement
 * and saved placement. open() builds the window over a plain main widget, shows it and activates
 * it. runModal drives it modally with a callback and yields the PersonEntry when Next is pressed,
 * or nothing when the window is left another way. Each refusal must show one exclamation message
 * that keeps the failing field in view, leave the window open, and put focus in that field with
 * its text selected.
 */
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
#include "person_field_controls.h"
#include "resources/texts/messages.h"

using namespace tavi;
using gui::PersonEntryWindow;
using test::activate;
using test::child;
using test::click;
using test::fieldName;
using Field = EntryField;

namespace {

// The message texts are converted to QString once, so the data rows and the comparisons use the
// same value.
const QString kConversionError = QString::fromUtf8(messages::kConversionError.data());
const QString kInvalidData = QString::fromUtf8(messages::kInvalidData.data());

// These helpers reach a field through the window's field() accessor by its enum, instead of
// through its object name.
QString text(const PersonEntryWindow& window, EntryField field) { return window.field(field)->text(); }
void setText(const PersonEntryWindow& window, EntryField field, const QString& value) {
  window.field(field)->setText(value);
}
bool checked(const QWidget& window, const QString& name) {
  return test::childNamed<QRadioButton>(window, name)->isChecked();
}

}  // namespace

class TestPersonEntryWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TestServices> t_;
  std::unique_ptr<QWidget> main_;

  // The window is activated so that focus and key tests work; it only becomes modal when runModal
  // runs it.
  std::unique_ptr<PersonEntryWindow> open(PairSide person) {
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
    auto form1 = open(PairSide::First);
    QCOMPARE(form1->objectName(), QString("Form1"));
    QCOMPARE(form1->windowTitle(), QString("１人目（男性）のデータを入力してね。入力したらボタンをクリックしてね"));
    QStringList values;
    for (const EntryFieldSpec& spec : kEntryFieldSpecs) values << text(*form1, spec.field);
    // The values follow kEntryFieldSpecs order. In the default 昭和 era, 37 is 1962, as
    // nextStoresThePersonAndUnloads confirms.
    QCOMPARE(values, QStringList({"山田", "太郎", "37", "1", "8", "12", "1", "3", "埼玉県", "3"}));
    const QStringList form1Options = {test::eraOption("昭和"), test::nameOf(test::sexOption(kMale)),
                                      test::nameOf(test::bloodOption(kBloodA)),
                                      test::nameOf(test::eldestOption(kNotEldest))};
    for (const QString& name : form1Options) QVERIFY2(checked(*form1, name), qPrintable(name));
    QCOMPARE(test::childNamed<QRadioButton>(*form1, test::eraOption("令和"))->text(), QString("令和"));

    auto form2 = open(PairSide::Second);
    QCOMPARE(form2->windowTitle(), QString("2人目（女性）のデータを入力してね。入力したらボタン押してね！"));
    values.clear();
    for (Field field : {Field::GivenName, Field::Year, Field::Month, Field::Day, Field::Birthplace})
      values << text(*form2, field);
    QCOMPARE(values, QStringList({"花子", "44", "9", "28", "北海道"}));
    const QStringList form2Options = {test::eraOption("昭和"), test::nameOf(test::sexOption(kFemale)),
                                      test::nameOf(test::bloodOption(kBloodA)),
                                      test::nameOf(test::eldestOption(kNotEldest))};
    for (const QString& name : form2Options) QVERIFY2(checked(*form2, name), qPrintable(name));
  }

  void nextStoresThePersonAndUnloads() {
    auto form1 = open(PairSide::First);
    setText(*form1, Field::Surname, "長谷川長谷川長谷川長");  // 10 characters
    child(*form1, test::eldestOption(kEldest))->setChecked(true);
    child(*form1, test::bloodOption(kBloodAB))->setChecked(true);
    std::optional<PersonEntry> entered =
        test::runModal(*form1, [](QWidget& w) { click(w, PersonEntryWindow::kNextButton); });
    QCOMPARE(form1->result(), int(QDialog::Accepted));
    QVERIFY(!form1->isVisible());
    QVERIFY(entered.has_value());
    const PersonEntry& p = *entered;
    // Text fields come back padded with spaces to 20 characters: 10 plus 10 here, and 2 plus 18
    // for 太郎.
    QCOMPARE(QString::fromStdString(p.surname), QString("長谷川長谷川長谷川長") + QString(10, ' '));
    QCOMPARE(QString::fromStdString(p.givenName), QString("太郎") + QString(18, ' '));
    // 昭和 37 converts to 1925 + 37 = 1962.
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
    QCOMPARE(p.initialCode, std::string());  // the menu command asks for it
    QVERIFY(t_->messages.shown.empty());
    // Next saves the placement under the window's object name, Form1.
    QVERIFY(RestoreWindowPlacement(t_->placements, "Form1").has_value());
  }

  // The rows imply these offsets: 平成 1988, 明治 1867, 大正 1911, 令和 2018 and 昭和 1925, with 昭和 0 giving
  // 1925 itself. 西暦 passes the year through unchanged at both ends of the 1800–2099 range.
  void eraConversions_data() {
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("western");
    QTest::newRow("平成 16") << test::eraOption("平成") << "16" << 2004;
    QTest::newRow("明治 45") << test::eraOption("明治") << "45" << 1912;
    QTest::newRow("大正 15") << test::eraOption("大正") << "15" << 1926;
    QTest::newRow("令和 5") << test::eraOption("令和") << "5" << 2023;
    QTest::newRow("昭和 0") << test::eraOption("昭和") << "0" << 1925;
    QTest::newRow("西暦 1800") << test::eraOption("西暦") << "1800" << 1800;
    QTest::newRow("西暦 2099") << test::eraOption("西暦") << "2099" << 2099;
  }

  void eraConversions() {
    QFETCH(QString, era);
    QFETCH(QString, year);
    QFETCH(int, western);
    auto form2 = open(PairSide::Second);
    test::childNamed<QRadioButton>(*form2, era)->setChecked(true);
    setText(*form2, Field::Year, year);
    std::optional<PersonEntry> entered =
        test::runModal(*form2, [](QWidget& w) { click(w, PersonEntryWindow::kNextButton); });
    QVERIFY(t_->messages.shown.empty());
    QVERIFY(entered.has_value());
    QCOMPARE(int(entered->birthYear), western);
    // The second window keeps its default of female whichever era is chosen.
    QCOMPARE(entered->sex, kFemale);
  }

  void refusals_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");  // where the focus ends: the failing field
    QTest::newRow("empty year") << fieldName(Field::Year) << "" << kConversionError << fieldName(Field::Year);
    QTest::newRow("letters pasted into the month")
        << fieldName(Field::Month) << "ab" << kConversionError << fieldName(Field::Month);
    QTest::newRow("empty day") << fieldName(Field::Day) << "" << kConversionError << fieldName(Field::Day);
    // 520 passes the field's own range check, but 昭和 520 converts to 2445, outside 1800–2099, so
    // the message names that year and the range. 3001 in the next row is refused earlier, as
    // invalid data.
    QTest::newRow("昭和 520, beyond the year data")
        << fieldName(Field::Year) << "520" << QString::fromStdString(messages::birthYearOutsideData(2445, 1800, 2099))
        << fieldName(Field::Year);
    QTest::newRow("year 3001") << fieldName(Field::Year) << "3001" << kInvalidData << fieldName(Field::Year);
    QTest::newRow("month 13") << fieldName(Field::Month) << "13" << kInvalidData << fieldName(Field::Month);
    QTest::newRow("day 0") << fieldName(Field::Day) << "0" << kInvalidData << fieldName(Field::Day);
    QTest::newRow("hour 25") << fieldName(Field::Hour) << "25" << kInvalidData << fieldName(Field::Hour);
    QTest::newRow("minute 61") << fieldName(Field::Minute) << "61" << kInvalidData << fieldName(Field::Minute);
    QTest::newRow("work success 0") << fieldName(Field::WorkSuccess) << "0" << kInvalidData
                                    << fieldName(Field::WorkSuccess);
    QTest::newRow("looks 0") << fieldName(Field::Looks) << "0" << kInvalidData << fieldName(Field::Looks);
  }

  void refusals() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    auto form1 = open(PairSide::First);
    // 5 is an accepted value, as edgeValuesAreAccepted shows, so the only refused field is the
    // row's own; the work success row overwrites it with 0.
    setText(*form1, Field::WorkSuccess, "5");
    test::childNamed<QLineEdit>(*form1, field)->setText(value);
    // Focus starts away from every field under test, so ending in the failing field shows that the
    // window moved it there.
    form1->field(Field::Surname)->setFocus();
    child(*form1, PersonEntryWindow::kNextButton)->click();
    QCOMPARE(t_->messages.shown.size(), size_t(1));
    QCOMPARE(t_->messages.shown[0].text, message);
    QCOMPARE(int(t_->messages.shown[0].icon), int(gui::MessageIcon::Exclamation));
    QCOMPARE(t_->messages.shown[0].keepClear, field);  // the box leaves the failing field in view
    QVERIFY(form1->isVisible());
    QCOMPARE(form1->focusWidget()->objectName(), focus);
    // The failing text is selected so that typing replaces it; for the empty rows the selection is
    // empty as well.
    if (focus == field) QCOMPARE(test::childNamed<QLineEdit>(*form1, focus)->selectedText(), value);
  }

  void edgeValuesAreAccepted() {
    auto form1 = open(PairSide::First);
    // February 31, hour 24 and minute 60 are all accepted, so each field is checked against its
    // own fixed range and the day is not checked against the month.
    setText(*form1, Field::Day, "31");
    setText(*form1, Field::Month, "2");
    setText(*form1, Field::Hour, "24");
    setText(*form1, Field::Minute, "60");
    setText(*form1, Field::WorkSuccess, "5");
    setText(*form1, Field::Looks, "5");
    click(*form1, PersonEntryWindow::kNextButton);
    QVERIFY(t_->messages.shown.empty());
    QCOMPARE(form1->result(), int(QDialog::Accepted));
  }

  void enterWalksTheFieldsToNextWhichEnterPresses() {
    auto form1 = open(PairSide::First);
    form1->field(Field::Surname)->setFocus();
    QStringList walked;
    // Ten Returns visit each field once, in the order test::fieldNames gives, and the tenth lands
    // on Next.
    for (int i = 0; i < 10; ++i) {
      walked << form1->focusWidget()->objectName();
      QTest::keyClick(form1->focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(walked, test::fieldNames());
    QCOMPARE(form1->focusWidget()->objectName(), test::nameOf(PersonEntryWindow::kNextButton));
    // Return on Next presses it and accepts the window.
    QTest::keyClick(form1->focusWidget(), Qt::Key_Return);
    QCOMPARE(form1->result(), int(QDialog::Accepted));
  }

  void tabOrderEndsWithTheButtonsAndTheGroupsAtTheirSelectedButtons() {
    auto form1 = open(PairSide::First);
    QStringList order;
    QWidget* w = child(*form1, PersonEntryWindow::kNextButton);
    // Only widgets with Tab in their focus policy are collected. Each option group appears once,
    // at its checked button, and the walk starts at Next and wraps round to the surname.
    for (; order.size() < 8; w = w->nextInFocusChain()) {
      if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
    }
    // 男, A, それ以外, then the buttons, 昭和 and round to the surname.
    QStringList expected =
        test::namesOf(PersonEntryWindow::kNextButton, test::sexOption(kMale), test::bloodOption(kBloodA),
                      test::eldestOption(kNotEldest), PersonEntryWindow::kBackButton, PersonEntryWindow::kHelpButton);
    expected << test::eraOption("昭和") << fieldName(Field::Surname);
    QCOMPARE(order, expected);
  }

  void tabEntersAGroupAtItsSelectedButtonAndTheArrowsMoveWithin() {
    auto form1 = open(PairSide::First);
    test::activate(*form1);
    child(*form1, test::sexOption(kMale))->setFocus(Qt::TabFocusReason);
    // Tab from 男 enters the blood group at its checked A, not at the group's first button.
    QTest::keyClick(form1->focusWidget(), Qt::Key_Tab);
    QCOMPARE(form1->focusWidget()->objectName(), test::nameOf(test::bloodOption(kBloodA)));  // A, not O
    QTest::keyClick(form1->focusWidget(), Qt::Key_Space);
    QVERIFY(child(*form1, test::bloodOption(kBloodA))->isChecked());  // Space changes nothing
    // Right moves to AB and checks it, as the arrows do on the kana chart.
    QTest::keyClick(form1->focusWidget(), Qt::Key_Right);
    QCOMPARE(form1->focusWidget()->objectName(), test::nameOf(test::bloodOption(kBloodAB)));
    QVERIFY(child(*form1, test::bloodOption(kBloodAB))->isChecked());
    QTest::keyClick(form1->focusWidget(), Qt::Key_Tab);
    QCOMPARE(form1->focusWidget()->objectName(), test::nameOf(test::eldestOption(kNotEldest)));  // out of the group
  }

  void backToMenuAndTheCloseBoxReturnToTheMenu() {
    // The same checks run for the back button and for the close box. Placements are cleared and
    // main_ is hidden first, so each pass proves its own save and its own reshow of the main
    // window.
    for (bool closeBox : {false, true}) {
      t_->placements.values.clear();
      main_->hide();
      auto form2 = open(PairSide::Second);
      std::optional<PersonEntry> entered = test::runModal(*form2, [closeBox](QWidget& w) {
        if (closeBox)
          w.close();
        else
          click(w, PersonEntryWindow::kBackButton);
      });
      QVERIFY(!entered);
      QCOMPARE(form2->result(), int(QDialog::Rejected));
      QVERIFY(!form2->isVisible());
      QVERIFY(main_->isVisible());
      QVERIFY(RestoreWindowPlacement(t_->placements, "Form2").has_value());
    }
  }

  // Enter on an option moves on as in the fields, choosing nothing; Esc does nothing.
  void enterOnAnOptionMovesOnAndEscapeDoesNothing() {
    auto form1 = open(PairSide::First);
    test::activate(*form1);
    QRadioButton* bloodA = child(*form1, test::bloodOption(kBloodA));
    bloodA->setFocus(Qt::TabFocusReason);
    // Escape must neither close the window nor move focus.
    QTest::keyClick(bloodA, Qt::Key_Escape);
    QCOMPARE(form1->focusWidget(), bloodA);
    // Return moves to the next group's checked button, それ以外, and leaves A checked.
    QTest::keyClick(bloodA, Qt::Key_Return);
    QCOMPARE(form1->focusWidget()->objectName(), test::nameOf(test::eldestOption(kNotEldest)));
    QVERIFY(bloodA->isChecked());
    QVERIFY(form1->isVisible());
  }

  void theFocusFrameStandsOutFromTheDarkBackground() {
    for (PairSide person : kPairSides) {
      auto window = open(person);
      QColor focus = window->palette().color(QPalette::Highlight);
      QColor background = window->palette().color(QPalette::Window);
      // qGray turns a colour into one 0–255 brightness value, and the focus colour must be more
      // than 100 brighter than the window background.
      QVERIFY2(qGray(focus.rgb()) - qGray(background.rgb()) > 100, qPrintable(focus.name()));  // as bright as seen
    }
  }

  void helpOpensTheWindowsTopic() {
    click(*open(PairSide::First), PersonEntryWindow::kHelpButton);
    click(*open(PairSide::Second), PersonEntryWindow::kHelpButton);
    // The topic depends on the side: 8 for the first person and 13 for the second.
    QCOMPARE(t_->help.topics, std::vector<int>({8, 13}));
  }

  void restoresItsSavedPlacement() {
    // The four saved values divide by 15 into pixels: 1500 gives top 100, 1800 gives left 120,
    // 6255 gives height 417 and 10170 gives width 678.
    SaveWindowPlacement(t_->placements, "Form1", {1500, 1800, 6255, 10170});
    auto form1 = open(PairSide::First);
    QCOMPARE(form1->pos(), QPoint(120, 100));
    QCOMPARE(form1->size(), QSize(678, 417));
  }
};

QTEST_MAIN(TestPersonEntryWindow)
#include "test_person_entry_window.moc"

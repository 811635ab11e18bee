/*
 * Tests the data creation window over a store test fixture. Each test builds a fresh window with
 * open(), drives its boxes, options and buttons through their object names, then checks three
 * things: the scripted message boxes recorded in shown(), the surnames stored under an initial,
 * and the texts left in the window. init() writes year files for 1975 and 1998 and hands the
 * services a main window, so going back to the menu has something to show. cleanup() deletes
 * whatever window is left and flushes deferred deletes, so no window or pending deletion carries
 * into the next test. Message answers are scripted: answeringNoStoresNothing pushes a No before it
 * opens the window.
 */
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/entry/initials.h"
#include "core/settings/window_placement.h"
#include "core/store/data_creation.h"
#include "core/store/store_error.h"
#include "gui/platform/program_looks.h"
#include "gui/store/data_creation_window.h"
#include "gui_test_support.h"
#include "person_field_controls.h"
#include "resources/texts/messages.h"
#include "resources/texts/store_messages.h"

using namespace tavi;
using gui::DataCreationWindow;
using test::activate;
using test::child;
using test::click;
using test::fieldName;
using Field = EntryField;

namespace {

// The expected refusal texts are converted once from the message resources, so rows of
// refusals_data can compare a shown message with them whole.
const QString kConversionError = QString::fromUtf8(messages::kConversionError.data());
const QString kInvalidData = QString::fromUtf8(messages::kInvalidData.data());
const QString kInvalidInitial = QString::fromUtf8(messages::kInvalidInitial.data());

// Each field is found by the object name fieldName gives it, so the helpers below read and write
// the boxes under the names the window itself uses.
QLineEdit* fieldBox(const QWidget& window, EntryField field) {
  return test::childNamed<QLineEdit>(window, fieldName(field));
}
QString text(const QWidget& window, EntryField field) { return fieldBox(window, field)->text(); }
// This overload takes a raw object name; refusals uses it because its data rows name the box as a
// string.
void setText(const QWidget& window, const QString& name, const QString& value) {
  test::childNamed<QLineEdit>(window, name)->setText(value);
}
void setText(const QWidget& window, EntryField field, const QString& value) { fieldBox(window, field)->setText(value); }
// Reads every box in the order of kEntryFieldSpecs, which is the order of the expected sample
// lists, such as 山田, 太郎, 37 and so on.
QStringList boxTexts(const QWidget& window) {
  QStringList texts;
  for (const EntryFieldSpec& spec : kEntryFieldSpecs) texts << text(window, spec.field);
  return texts;
}
void pick(const QWidget& window, const QString& option) {
  test::childNamed<QRadioButton>(window, option)->setChecked(true);
}
QComboBox* initialBox(const QWidget& window) { return child<QComboBox>(window, DataCreationWindow::kInitialBox); }
// Gives an empty string when nothing in the window holds focus, so a focus check fails with a
// readable comparison rather than a null dereference.
QString focused(const QWidget& window) { return window.focusWidget() ? window.focusWidget()->objectName() : QString(); }

}  // namespace

// All windows are built without a parent, and they find the menu only through services.mainWindow.
class TestDataCreationWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StoreTestServices> s_;
  // The menu that the services point at; the back and close tests hide it and then expect the
  // window to show it again.
  std::unique_ptr<QWidget> main_;
  // A QPointer becomes null once the window is destroyed, which lets cleanup() and the closing
  // tests tell whether the window deleted itself.
  QPointer<DataCreationWindow> window_;

  // Activating the window before returning it makes the focus checks and key clicks that follow
  // reach it.
  DataCreationWindow& open() {
    window_ = new DataCreationWindow(s_->services, s_->store);
    window_->show();
    activate(*window_);
    return *window_;
  }
  // The message boxes the window raised, in order. Index 0 is the confirmation question asked on
  // register, so a refusal or failure shows up at index 1.
  const std::vector<test::ScriptedMessages::Shown>& shown() const { return s_->t.messages.shown; }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  // Only 1975 and 1998 get year files here; 1980 is not among them, which the no-year-file row of
  // yearDataFailures relies on.
  void init() {
    s_ = std::make_unique<test::StoreTestServices>();
    for (int year : {1975, 1998}) test::writeYearFile(s_->t.folder.data(), year, test::wholeYear(year));
    main_ = std::make_unique<QWidget>();
    s_->services.mainWindow = main_.get();
  }

  // Deleting a null QPointer's data is a no-op, so this also covers tests where the window already
  // closed itself. The flush finishes any deleteLater still queued.
  void cleanup() {
    delete window_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void loadsAtItsPlaceWithPersonOnesSampleAndTheInitialList() {
    DataCreationWindow& w = open();
    QCOMPARE(w.objectName(), QString("frmInputTavi"));
    QCOMPARE(w.windowTitle(), QString("データを入力してね。入力したらボタンをクリックしてね"));
    QVERIFY(w.isWindow() && !w.isModal());
    // Nothing is stored for frmInputTavi in the fresh placements, so the window opens at its
    // designed position and size.
    QCOMPARE(w.pos(), QPoint(25, 72));
    QCOMPARE(w.size(), QSize(678, 417));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(boxTexts(w), QStringList({"山田", "太郎", "37", "1", "8", "12", "1", "3", "埼玉県", "3"}));
    const QStringList options = {test::eraOption("昭和"), test::nameOf(test::sexOption(kMale)),
                                 test::nameOf(test::bloodOption(kBloodA)),
                                 test::nameOf(test::eldestOption(kNotEldest))};
    for (const QString& name : options)
      QVERIFY2(test::childNamed<QRadioButton>(w, name)->isChecked(), qPrintable(name));
    QCOMPARE(focused(w), fieldName(Field::Surname));

    QComboBox* initial = initialBox(w);
    QVERIFY(initial->isEditable());
    QStringList entries;
    for (int i = 0; i < initial->count(); ++i) entries << initial->itemText(i);
    QStringList expected;
    // The entries are converted with their size as well as their data, so no terminating null is
    // needed.
    for (std::string_view entry : kInitialListEntries) expected << QString::fromUtf8(entry.data(), entry.size());
    QCOMPARE(entries, expected);
    // The loaded selection is the second entry of the list, and its text is A.
    QCOMPARE(initial->currentIndex(), 1);
    QCOMPARE(initial->currentText(), QString("A"));
  }

  // Walks nextInFocusChain from the surname box back round to itself. It keeps only named widgets
  // that accept Tab focus, which gives the order Tab visits them in.
  void tabOrderPutsRegisterAfterTheFieldsAndTheInitialBoxLast() {
    DataCreationWindow& w = open();
    QStringList order;
    QWidget* start = fieldBox(w, Field::Surname);
    QWidget* next = start;
    do {
      if ((next->focusPolicy() & Qt::TabFocus) && !next->objectName().isEmpty()) order << next->objectName();
      next = next->nextInFocusChain();
    } while (next != start);
    // Each option group is entered at its selected button: 男, A, それ以外, 昭和.
    QStringList expected = test::fieldNames();
    // After the fields come register, the checked button of the sex, blood and eldest groups, back
    // and help; the era group and the initial box are reached last.
    expected << test::namesOf(DataCreationWindow::kRegisterButton, test::sexOption(kMale), test::bloodOption(kBloodA),
                              test::eldestOption(kNotEldest), DataCreationWindow::kBackButton,
                              DataCreationWindow::kHelpButton)
             << test::eraOption("昭和") << test::nameOf(DataCreationWindow::kInitialBox);
    QCOMPARE(order, expected);
  }

  // Each row pairs the era and year as typed with the western year the store must hold, for
  // example 平成 10 gives 1998 and 昭和 44 gives 1969.
  void storesThePersonUnderTheInitialAndShowsTheNextSample_data() {
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("western");
    QTest::newRow("平成 10") << test::eraOption("平成") << "10"
                             << "KA"
                             << "1998";
    QTest::newRow("西暦 1975, the initial as loaded") << test::eraOption("西暦") << "1975"
                                                      << "A"
                                                      << "1975";
    QTest::newRow("昭和 44") << test::eraOption("昭和") << "44"
                             << "WO"
                             << "1969";
  }

  void storesThePersonUnderTheInitialAndShowsTheNextSample() {
    QFETCH(QString, era);
    QFETCH(QString, year);
    QFETCH(QString, initial);
    QFETCH(QString, western);
    DataCreationWindow& w = open();
    pick(w, era);
    pick(w, test::nameOf(test::sexOption(kFemale)));
    setText(w, Field::Surname, "佐藤");
    setText(w, Field::Year, year);
    // The box already shows A as loaded, so only a different initial is typed into it.
    if (initial != "A") initialBox(w)->setEditText(initial);
    // Focus is left on the year box before registering, while the check at the end expects it back
    // on the surname box.
    fieldBox(w, Field::Year)->setFocus();
    click(w, DataCreationWindow::kRegisterButton);

    // Exactly one message means only the confirmation was shown, with no refusal after it.
    QCOMPARE(shown().size(), size_t(1));
    QCOMPARE(shown()[0].icon, gui::MessageIcon::Question);
    // The question names the person and the table.
    const std::string code = initial.toStdString();
    QCOMPARE(shown()[0].text,
             QString("佐藤 太郎 を %1（%2）に登録してよろしいですか？")
                 .arg(initial, QString::fromUtf8(kanaOfInitial(code).data(), qsizetype(kanaOfInitial(code).size()))));
    QCOMPARE(s_->surnames(initial.toStdString()), QStringList({"佐藤"}));
    StoredList list = s_->store.DataListSet(initial.toStdString());
    // Column 2 of the first stored row holds the western year, and column 12 holds the sex as
    // text.
    QCOMPARE(QString::fromStdString(std::string(list.cell(0, 2))), western);
    QCOMPARE(QString::fromStdString(std::string(list.cell(0, 12))), QString("女"));

    QCOMPARE(child(w, DataCreationWindow::kStoredNote)->text(),
             QString("佐藤 太郎 を %1 の 1 番に登録しました").arg(initial));  // where it went
    // The next sample; the options and the initial stay as they were.
    QCOMPARE(boxTexts(w), QStringList({"鈴木", "一郎", "44", "1", "8", "12", "1", "3", "埼玉県", "3"}));
    QVERIFY(test::childNamed<QRadioButton>(w, era)->isChecked());
    QVERIFY(child(w, test::sexOption(kFemale))->isChecked());
    QCOMPARE(initialBox(w)->currentText(), initial);
    QCOMPARE(focused(w), fieldName(Field::Surname));
  }

  // The scripted No answers the confirmation, so nothing reaches table A and the loaded sample
  // stays in the boxes.
  void answeringNoStoresNothing() {
    s_->t.messages.answers.push_back(gui::MessageAnswer::No);
    DataCreationWindow& w = open();
    click(w, DataCreationWindow::kRegisterButton);
    QCOMPARE(shown().size(), size_t(1));
    QVERIFY(s_->surnames("A").isEmpty());
    QCOMPARE(text(w, Field::Surname), QString("山田"));
  }

  // Each row names a box to change and its value, the initial to type, the refusal expected, and
  // the widget that must hold focus afterwards.
  void refusals_data() {
    QTest::addColumn<QString>("box");  // empty: the boxes as loaded
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("month 13") << fieldName(Field::Month) << "13"
                              << "A" << kInvalidData << fieldName(Field::Month);
    QTest::newRow("looks 6") << fieldName(Field::Looks) << "6"
                             << "A" << kInvalidData << fieldName(Field::Looks);
    QTest::newRow("empty year") << fieldName(Field::Year) << ""
                                << "A" << kConversionError << fieldName(Field::Year);
    QTest::newRow("letters pasted into the day") << fieldName(Field::Day) << "ab"
                                                 << "A" << kConversionError << fieldName(Field::Day);
    // These rows leave the fields valid and make the initial bad: empty, lower case, or upper case
    // but not in the list. Focus then goes to the initial box.
    QTest::newRow("empty initial") << ""
                                   << ""
                                   << "" << kInvalidInitial << test::nameOf(DataCreationWindow::kInitialBox);
    QTest::newRow("lower-case initial") << ""
                                        << ""
                                        << "ka" << kInvalidInitial << test::nameOf(DataCreationWindow::kInitialBox);
    QTest::newRow("initial not in the list")
        << ""
        << ""
        << "GA" << kInvalidInitial << test::nameOf(DataCreationWindow::kInitialBox);
  }

  void refusals() {
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, initial);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    DataCreationWindow& w = open();
    if (!box.isEmpty()) setText(w, box, value);
    initialBox(w)->setEditText(initial);
    fieldBox(w, Field::Surname)->setFocus();
    click(w, DataCreationWindow::kRegisterButton);

    // The refusal is the second message, so the checks run after the confirmation question has
    // been answered.
    QCOMPARE(shown().size(), size_t(2));
    QCOMPARE(shown()[1].text, message);
    QCOMPARE(shown()[1].icon, gui::MessageIcon::Exclamation);
    QVERIFY(w.isVisible());
    QCOMPARE(focused(w), focus);
    // Both A and KA are checked, since the rows type either initial.
    QVERIFY(s_->surnames("A").isEmpty());
    QVERIFY(s_->surnames("KA").isEmpty());
    QCOMPARE(text(w, Field::Surname), QString("山田"));  // no next sample
  }

  // Typed letters pass only when they are upper-case ASCII, along with space, comma and full stop.
  // So kWoO keeps W and O and gives WO.
  void initialBoxTakesUpperCaseLettersOnly_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");
    QTest::newRow("lower case") << "ka"
                                << "";
    QTest::newRow("upper case") << "KA"
                                << "KA";
    QTest::newRow("digits, kana and full-width letters") << "1あＡ"
                                                         << "";
    QTest::newRow("space, comma and full stop") << "W, O."
                                                << "W, O.";
    QTest::newRow("mixed") << "kWoO"
                           << "WO";
  }

  void initialBoxTakesUpperCaseLettersOnly() {
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    DataCreationWindow& w = open();
    QComboBox* initial = initialBox(w);
    initial->setFocus();
    // The focus widget here is the box's own editor, so the events below go to it rather than to
    // the combo box.
    QWidget* box = QApplication::focusWidget();
    // Each row is entered twice, once as key presses and once as a single input method commit, so
    // the filter must hold on both paths.
    for (bool inputMethod : {false, true}) {
      initial->clearEditText();
      if (inputMethod) {
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(box, &commit);
      } else {
        test::typeText(*box, typed);
      }
      QCOMPARE(initial->currentText(), taken);
    }
    // No input method composes in it: Mozc would turn "KI" into き, which the filter drops.
    QVERIFY(!box->testAttribute(Qt::WA_InputMethodEnabled));
    // The input method framework reads this query, so it must agree with the attribute above.
    QCOMPARE(box->inputMethodQuery(Qt::ImEnabled).toBool(), false);
  }

  void initialBoxKeepsItsEditingKeys() {
    DataCreationWindow& w = open();
    QComboBox* initial = initialBox(w);
    initial->setFocus();
    initial->setEditText("KAI");
    QWidget* box = QApplication::focusWidget();
    QTest::keyClick(box, Qt::Key_Home);
    // Delete is sent with its DEL character as text, the way a keyboard delivers it.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    QCOMPARE(initial->currentText(), QString("AI"));
    QTest::keyClick(box, Qt::Key_Return);  // the list never takes what was typed
    // The item count staying at the list's size shows that Return added nothing.
    QCOMPARE(initial->count(), int(kInitialListEntries.size()));
    QCOMPARE(initial->currentText(), QString("AI"));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(initial->currentText(), QString("A"));
  }

  void yearDataFailures_data() {
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("message");  // a part of it
    QTest::addColumn<bool>("endsProgram");
    // The message column holds only a part of each expected text, and contains() checks it. These
    // rows cover a date that does not exist, a year with no file, and a year refused from its
    // typed value.
    QTest::newRow("31 February") << test::eraOption("昭和") << "44"
                                 << "31"
                                 << "1969年2月31日のデータがありません" << false;
    QTest::newRow("no year file") << test::eraOption("西暦") << "1980"
                                  << "8"
                                  << "D1980.BA" << false;
    QTest::newRow("a year outside the data, refused as typed") << test::eraOption("西暦") << "1799"
                                                               << "8"
                                                               << "生年は西暦1799年になります" << false;
  }

  void yearDataFailures() {
    QFETCH(QString, era);
    QFETCH(QString, year);
    QFETCH(QString, day);
    QFETCH(QString, message);
    QFETCH(bool, endsProgram);
    DataCreationWindow& w = open();
    pick(w, era);
    setText(w, Field::Year, year);
    setText(w, Field::Month, "2");
    setText(w, Field::Day, day);
    click(w, DataCreationWindow::kRegisterButton);

    QCOMPARE(shown().size(), size_t(2));
    QVERIFY2(shown()[1].text.contains(message), qPrintable(shown()[1].text));
    QCOMPARE(shown()[1].icon, gui::MessageIcon::Exclamation);
    // Every row has endsProgram false, so the early return below is not reached by these rows.
    QCOMPARE(s_->t.endProgramCalls, endsProgram ? 1 : 0);
    QVERIFY(s_->surnames("A").isEmpty());
    QCOMPARE(text(w, Field::Surname), QString("山田"));
    if (endsProgram) return;

    // Still usable: the same person born on a day of the data is stored.
    pick(w, test::eraOption("昭和"));
    // 昭和 44 is 1969, and month 2 is still set from above, so the person's birthday becomes 28
    // February 1969.
    setText(w, Field::Year, "44");
    setText(w, Field::Day, "28");
    click(w, DataCreationWindow::kRegisterButton);
    // The third message is the confirmation question of this second register.
    QCOMPARE(shown().size(), size_t(3));
    QCOMPARE(s_->surnames("A"), QStringList({"山田"}));
  }

  // The store is pointed at a file in a folder that does not exist. Registering must then show
  // storeCannotOpen naming that path and leave the sample in place.
  void storeFailureIsShownAndTheWindowStaysUsable() {
    std::string storePath = s_->t.folder.storePath();
    std::string missing = s_->t.folder.file("missing/Tavi.db");
    QVERIFY_THROWS_EXCEPTION(StoreError, s_->store.openFile(missing));
    DataCreationWindow& w = open();
    click(w, DataCreationWindow::kRegisterButton);
    QCOMPARE(shown().size(), size_t(2));
    QCOMPARE(shown()[1].text, QString::fromStdString(messages::storeCannotOpen(missing)));
    QVERIFY(w.isVisible());
    QCOMPARE(text(w, Field::Surname), QString("山田"));

    // Reopening the real store file lets the same untouched sample be stored by the next click.
    s_->store.openFile(storePath);
    click(w, DataCreationWindow::kRegisterButton);
    QCOMPARE(s_->surnames("A"), QStringList({"山田"}));
  }

  // Return in each of the ten boxes moves focus to the next one, and after the last it lands on
  // register. Return there stores the person and sends focus back to the surname box with the next
  // sample selected.
  void keyboardAloneWalksTheFieldsAndRegisters() {
    DataCreationWindow& w = open();
    fieldBox(w, Field::Surname)->setFocus();
    QStringList walked;
    for (int i = 0; i < 10; ++i) {
      walked << focused(w);
      QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(walked, test::fieldNames());
    QCOMPARE(focused(w), test::nameOf(DataCreationWindow::kRegisterButton));
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    QCOMPARE(s_->surnames("A"), QStringList({"山田"}));
    QCOMPARE(focused(w), fieldName(Field::Surname));
    QCOMPARE(fieldBox(w, Field::Surname)->selectedText(), QString("鈴木"));
  }

  // Esc anywhere in the window, on a field, an option or the initial box, keeps the window
  // and everything typed.
  void escapeDiscardsNothing() {
    DataCreationWindow& w = open();
    setText(w, Field::Surname, "佐藤");
    initialBox(w)->setEditText("SA");
    // Esc goes to three kinds of target in turn: a field, an option button and the initial box.
    for (QWidget* target :
         {static_cast<QWidget*>(fieldBox(w, Field::Surname)),
          static_cast<QWidget*>(test::child(w, test::bloodOption(kBloodA))), static_cast<QWidget*>(initialBox(w))}) {
      target->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    // A non-null window_ shows that no Esc deleted the window.
    QVERIFY(window_ && w.isVisible());
    QCOMPARE(fieldBox(w, Field::Surname)->text(), QString("佐藤"));
    QCOMPARE(initialBox(w)->currentText(), QString("SA"));
  }

  void backToMenuAndTheCloseBoxSaveThePlacementAndShowTheMenu() {
    // Runs once through the back button and once through the close box. The placements are cleared
    // each round, so the check reads only what that round saved.
    for (bool closeBox : {false, true}) {
      s_->t.placements.values.clear();
      main_->hide();
      DataCreationWindow& w = open();
      if (closeBox)
        w.close();
      else
        click(w, DataCreationWindow::kBackButton);
      // The window deletes itself later, so the deferred deletes are flushed before window_ is
      // checked for null.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!window_);
      QVERIFY(main_->isVisible());
      auto placement = RestoreWindowPlacement(s_->t.placements, "frmInputTavi");
      QVERIFY(placement.has_value());
      // 375 is fifteen times the designed x of 25, the same factor restoresItsSavedPlacement shows
      // in the other direction.
      QCOMPARE(placement->left, 375);
    }
  }

  void helpOpensItsTopic() {
    click(open(), DataCreationWindow::kHelpButton);
    QCOMPARE(s_->t.help.topics, std::vector<int>({7}));
  }

  void restoresItsSavedPlacement() {
    SaveWindowPlacement(s_->t.placements, "frmInputTavi", {1500, 1800, 6255, 10170});
    // The stored left of 1800 and top of 1500 come back as x 120 and y 100, each divided by
    // fifteen.
    QCOMPARE(open().pos(), QPoint(120, 100));
  }
};

QTEST_MAIN(TestDataCreationWindow)
#include "test_data_creation_window.moc"

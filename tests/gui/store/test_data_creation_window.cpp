#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/settings/window_placement.h"
#include "core/store/data_creation.h"
#include "core/store/store_error.h"
#include "gui/platform/program_looks.h"
#include "gui/store/data_creation_window.h"
#include "gui_test_support.h"
#include "resources/texts/messages.h"
#include "resources/texts/store_messages.h"

using namespace tavi;
using gui::DataCreationWindow;
using test::activate;
using test::child;
using test::click;

namespace {

const QString kConversionError = QString::fromUtf8(messages::kConversionError.data());
const QString kInvalidData = QString::fromUtf8(messages::kInvalidData.data());
const QString kInvalidInitial = QString::fromUtf8(messages::kInvalidInitial.data());

const char* const kBoxes[] = {"Text1", "Text2", "Text3", "Text4",  "Text5",
                              "Text6", "Text7", "Text8", "Text10", "Text11"};

QString text(const QWidget& window, const char* name) { return child<QLineEdit>(window, name)->text(); }
void setText(const QWidget& window, const char* name, const QString& value) {
  child<QLineEdit>(window, name)->setText(value);
}
QStringList boxTexts(const QWidget& window) {
  QStringList texts;
  for (const char* name : kBoxes) texts << text(window, name);
  return texts;
}
void pick(const QWidget& window, const QString& option) {
  child<QRadioButton>(window, option.toLatin1().constData())->setChecked(true);
}
QComboBox* initialBox(const QWidget& window) { return child<QComboBox>(window, "cboKasira"); }
QString focused(const QWidget& window) { return window.focusWidget() ? window.focusWidget()->objectName() : QString(); }

}  // namespace

class TestDataCreationWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StoreTestServices> s_;
  std::unique_ptr<QWidget> main_;
  QPointer<DataCreationWindow> window_;

  DataCreationWindow& open() {
    window_ = new DataCreationWindow(s_->services);
    window_->show();
    activate(*window_);
    return *window_;
  }
  const std::vector<test::ScriptedMessages::Shown>& shown() const { return s_->t.messages.shown; }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void init() {
    s_ = std::make_unique<test::StoreTestServices>();
    for (int year : {1975, 1998}) test::writeYearFile(s_->t.folder.data(), year, test::wholeYear(year));
    main_ = std::make_unique<QWidget>();
    s_->services.mainWindow = main_.get();
  }

  void cleanup() {
    delete window_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void loadsAtItsPlaceWithPersonOnesSampleAndTheInitialList() {
    DataCreationWindow& w = open();
    QCOMPARE(w.objectName(), QString("frmInputTavi"));
    QCOMPARE(w.windowTitle(), QString("データを入力してね。入力したらボタンをクリックしてね"));
    QVERIFY(w.isWindow() && !w.isModal());
    QCOMPARE(w.pos(), QPoint(25, 72));
    QCOMPARE(w.size(), QSize(678, 417));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(boxTexts(w), QStringList({"山田", "太郎", "37", "1", "8", "12", "1", "3", "埼玉県", "3"}));
    for (const char* name : {"Option12", "Option1", "Option4", "Option8"})
      QVERIFY2(child<QRadioButton>(w, name)->isChecked(), name);
    QCOMPARE(focused(w), QString("Text1"));

    QComboBox* initial = initialBox(w);
    QVERIFY(initial->isEditable());
    QStringList entries;
    for (int i = 0; i < initial->count(); ++i) entries << initial->itemText(i);
    QStringList expected;
    for (std::string_view entry : kInitialListEntries) expected << QString::fromUtf8(entry.data(), entry.size());
    QCOMPARE(entries, expected);
    QCOMPARE(initial->currentIndex(), 1);
    QCOMPARE(initial->currentText(), QString("A"));
  }

  void tabOrderPutsRegisterAfterTheFieldsAndTheInitialBoxLast() {
    DataCreationWindow& w = open();
    QStringList order;
    QWidget* start = child<QWidget>(w, "Text1");
    QWidget* next = start;
    do {
      if ((next->focusPolicy() & Qt::TabFocus) && !next->objectName().isEmpty()) order << next->objectName();
      next = next->nextInFocusChain();
    } while (next != start);
    // Each option group is entered at its selected button: 男, A, それ以外, 昭和.
    QCOMPARE(order, QStringList({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text10",
                                 "Text11", "cmdToroku", "Option1", "Option4", "Option8", "MODORU", "Command2",
                                 "Option12", "cboKasira"}));
  }

  void storesThePersonUnderTheInitialAndShowsTheNextSample_data() {
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("western");
    QTest::newRow("平成 10") << "Option13"
                             << "10"
                             << "KA"
                             << "1998";
    QTest::newRow("西暦 1975, the initial as loaded") << "Option9"
                                                      << "1975"
                                                      << "A"
                                                      << "1975";
    QTest::newRow("昭和 44") << "Option12"
                             << "44"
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
    pick(w, "Option2");
    setText(w, "Text1", "佐藤");
    setText(w, "Text3", year);
    if (initial != "A") initialBox(w)->setEditText(initial);
    child<QWidget>(w, "Text3")->setFocus();
    click(w, "cmdToroku");

    QCOMPARE(shown().size(), size_t(1));
    QCOMPARE(shown()[0].icon, gui::MessageIcon::Question);
    QCOMPARE(shown()[0].text, QString("登録してよろしいですか？"));
    QCOMPARE(s_->surnames(initial.toStdString()), QStringList({"佐藤"}));
    StoredList list = s_->store.DataListSet(initial.toStdString());
    QCOMPARE(QString::fromStdString(std::string(list.cell(0, 2))), western);
    QCOMPARE(QString::fromStdString(std::string(list.cell(0, 12))), QString("女"));

    // The next sample; the options and the initial stay as they were.
    QCOMPARE(boxTexts(w), QStringList({"鈴木", "一郎", "44", "1", "8", "12", "1", "3", "埼玉県", "3"}));
    QVERIFY(child<QRadioButton>(w, era.toLatin1().constData())->isChecked());
    QVERIFY(child<QRadioButton>(w, "Option2")->isChecked());
    QCOMPARE(initialBox(w)->currentText(), initial);
    QCOMPARE(focused(w), QString("Text1"));
  }

  void answeringNoStoresNothing() {
    s_->t.messages.answers.push_back(gui::MessageAnswer::No);
    DataCreationWindow& w = open();
    click(w, "cmdToroku");
    QCOMPARE(shown().size(), size_t(1));
    QVERIFY(s_->surnames("A").isEmpty());
    QCOMPARE(text(w, "Text1"), QString("山田"));
  }

  void refusals_data() {
    QTest::addColumn<QString>("box");  // empty: the boxes as loaded
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("month 13") << "Text4"
                              << "13"
                              << "A" << kInvalidData << "Text4";
    QTest::newRow("looks 6") << "Text11"
                             << "6"
                             << "A" << kInvalidData << "Text11";
    QTest::newRow("empty year") << "Text3"
                                << ""
                                << "A" << kConversionError << "Text3";
    QTest::newRow("letters pasted into the day") << "Text5"
                                                 << "ab"
                                                 << "A" << kConversionError << "Text5";
    QTest::newRow("empty initial") << ""
                                   << ""
                                   << "" << kInvalidInitial << "cboKasira";
    QTest::newRow("lower-case initial") << ""
                                        << ""
                                        << "ka" << kInvalidInitial << "cboKasira";
    QTest::newRow("initial not in the list") << ""
                                             << ""
                                             << "GA" << kInvalidInitial << "cboKasira";
  }

  void refusals() {
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, initial);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    DataCreationWindow& w = open();
    if (!box.isEmpty()) setText(w, box.toLatin1().constData(), value);
    initialBox(w)->setEditText(initial);
    child<QWidget>(w, "Text1")->setFocus();
    click(w, "cmdToroku");

    QCOMPARE(shown().size(), size_t(2));
    QCOMPARE(shown()[1].text, message);
    QCOMPARE(shown()[1].icon, gui::MessageIcon::Exclamation);
    QVERIFY(w.isVisible());
    QCOMPARE(focused(w), focus);
    QVERIFY(s_->surnames("A").isEmpty());
    QVERIFY(s_->surnames("KA").isEmpty());
    QCOMPARE(text(w, "Text1"), QString("山田"));  // no next sample
  }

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
    QWidget* box = QApplication::focusWidget();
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
  }

  void initialBoxKeepsItsEditingKeys() {
    DataCreationWindow& w = open();
    QComboBox* initial = initialBox(w);
    initial->setFocus();
    initial->setEditText("KAI");
    QWidget* box = QApplication::focusWidget();
    QTest::keyClick(box, Qt::Key_Home);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    QCOMPARE(initial->currentText(), QString("AI"));
    QTest::keyClick(box, Qt::Key_Return);  // the list never takes what was typed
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
    QTest::newRow("31 February") << "Option12"
                                 << "44"
                                 << "31"
                                 << "1969年2月31日のデータがありません" << false;
    QTest::newRow("no year file") << "Option9"
                                  << "1980"
                                  << "8"
                                  << "D1980.BA" << false;
    QTest::newRow("a year outside the data") << "Option9"
                                             << "1799"
                                             << "8"
                                             << "1799の年のデータがありません" << true;
  }

  void yearDataFailures() {
    QFETCH(QString, era);
    QFETCH(QString, year);
    QFETCH(QString, day);
    QFETCH(QString, message);
    QFETCH(bool, endsProgram);
    DataCreationWindow& w = open();
    pick(w, era);
    setText(w, "Text3", year);
    setText(w, "Text4", "2");
    setText(w, "Text5", day);
    click(w, "cmdToroku");

    QCOMPARE(shown().size(), size_t(2));
    QVERIFY2(shown()[1].text.contains(message), qPrintable(shown()[1].text));
    QCOMPARE(shown()[1].icon, gui::MessageIcon::Exclamation);
    QCOMPARE(s_->t.endProgramCalls, endsProgram ? 1 : 0);
    QVERIFY(s_->surnames("A").isEmpty());
    QCOMPARE(text(w, "Text1"), QString("山田"));
    if (endsProgram) return;

    // Still usable: the same person born on a day of the data is stored.
    pick(w, "Option12");
    setText(w, "Text3", "44");
    setText(w, "Text5", "28");
    click(w, "cmdToroku");
    QCOMPARE(shown().size(), size_t(3));
    QCOMPARE(s_->surnames("A"), QStringList({"山田"}));
  }

  void storeFailureIsShownAndTheWindowStaysUsable() {
    std::string storePath = s_->t.folder.storePath();
    std::string missing = s_->t.folder.file("missing/Tavi.db");
    QVERIFY_THROWS_EXCEPTION(StoreError, s_->store.openFile(missing));
    DataCreationWindow& w = open();
    click(w, "cmdToroku");
    QCOMPARE(shown().size(), size_t(2));
    QCOMPARE(shown()[1].text, QString::fromStdString(messages::storeCannotOpen(missing)));
    QVERIFY(w.isVisible());
    QCOMPARE(text(w, "Text1"), QString("山田"));

    s_->store.openFile(storePath);
    click(w, "cmdToroku");
    QCOMPARE(s_->surnames("A"), QStringList({"山田"}));
  }

  void keyboardAloneWalksTheFieldsAndRegisters() {
    DataCreationWindow& w = open();
    child<QWidget>(w, "Text1")->setFocus();
    QStringList walked;
    for (int i = 0; i < 10; ++i) {
      walked << focused(w);
      QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(walked, QStringList(std::begin(kBoxes), std::end(kBoxes)));
    QCOMPARE(focused(w), QString("cmdToroku"));
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    QCOMPARE(s_->surnames("A"), QStringList({"山田"}));
    QCOMPARE(focused(w), QString("Text1"));
    QCOMPARE(child<QLineEdit>(w, "Text1")->selectedText(), QString("鈴木"));
  }

  void backToMenuAndTheCloseBoxSaveThePlacementAndShowTheMenu() {
    for (bool closeBox : {false, true}) {
      s_->t.placements.values.clear();
      main_->hide();
      DataCreationWindow& w = open();
      if (closeBox)
        w.close();
      else
        click(w, "MODORU");
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!window_);
      QVERIFY(main_->isVisible());
      auto placement = RestoreWindowPlacement(s_->t.placements, "frmInputTavi");
      QVERIFY(placement.has_value());
      QCOMPARE(placement->left, 375);
    }
  }

  void helpOpensItsTopic() {
    click(open(), "Command2");
    QCOMPARE(s_->t.help.topics, std::vector<int>({7}));
  }

  void restoresItsSavedPlacement() {
    SaveWindowPlacement(s_->t.placements, "frmInputTavi", {1500, 1800, 6255, 10170});
    QCOMPARE(open().pos(), QPoint(120, 100));
  }
};

QTEST_MAIN(TestDataCreationWindow)
#include "test_data_creation_window.moc"

/*
 * Drives ReadingCommands' commands through the chain of modal windows: Form1, Form15 for each
 * person's initial when writing to file, Form2, the experience questions and the summary. A
 * ModalScript answers each modal in turn and records the object names it saw, and the test
 * services record questions, messages, stored rows and program ends. Each test gets fresh
 * services, a shown plain widget named Form11 as the main window and a new ReadingCommands;
 * cleanup deletes any summary left behind. A store whose picks return fixed persons, or go back to
 * the menu at a chosen person, covers reading from the store.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/platform/fixed_text.h"
#include "gui/entry/initial_window.h"
#include "gui/entry/person_entry_window.h"
#include "gui/forms/store_commands.h"
#include "gui/platform/program_looks.h"
#include "gui/results/result_windows.h"
#include "gui/shell/reading_commands.h"
#include "gui_test_support.h"
#include "person_field_controls.h"
#include "resources/texts/messages.h"
#include "resources/texts/result_texts.h"

using namespace tavi;
using test::child;
using test::click;
using test::pickInitial;
using test::pressNext;

namespace {

// Finds the entry field's line edit by the field's object name.
void setText(QWidget& window, EntryField field, const QString& value) {
  test::childNamed<QLineEdit>(window, test::fieldName(field))->setText(value);
}

// The store's windows, returning the persons a picked record would.
class FakeStore final : public gui::StoreCommands {
 public:
  std::optional<PersonEntry> DataFileInput1() override { return pick(1); }
  std::optional<PersonEntry> DataFileInput2() override { return pick(2); }
  void showDataCreation() override { calls.push_back("showDataCreation"); }
  bool showRanking() override {
    calls.push_back("showRanking");
    return false;
  }
  void backUpStore() override { calls.push_back("backUpStore"); }
  void restoreStore() override { calls.push_back("restoreStore"); }
  void exportCsv() override { calls.push_back("exportCsv"); }
  void importCsv() override { calls.push_back("importCsv"); }

  // 0 matches neither person 1 nor person 2, so both picks return a person.
  int backToMenuAt = 0;  // the person whose input goes back to the menu
  QStringList calls;

 private:
  // Records the call, then returns nullopt for the person set in backToMenuAt. Otherwise it
  // returns a fixed entry: person 1 is 佐藤, a man born in 1962 with code "SA", and person 2 is 鈴木,
  // a woman born in 1969 with code "SU".
  std::optional<PersonEntry> pick(int person) {
    calls.push_back(QStringLiteral("DataFileInput%1").arg(person));
    if (person == backToMenuAt) return std::nullopt;
    PersonEntry entry;
    entry.surname = fixedText(person == 1 ? "佐藤" : "鈴木");
    entry.givenName = fixedText("一");
    entry.birthYear = person == 1 ? 1962 : 1969;
    entry.birthMonth = 3;
    entry.birthDay = 21;
    entry.birthHour = 16;
    entry.birthMinute = 0;
    entry.sex = person == 1 ? kMale : kFemale;
    entry.bloodType = kBloodB;
    entry.looks = 4;
    entry.workSuccess = 2;
    entry.eldestChild = kEldest;
    entry.initialCode = person == 1 ? "SA" : "SU";
    return entry;
  }
};

}  // namespace

class TestReadingCommands : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TestServices> t_;
  std::unique_ptr<QWidget> main_;
  std::unique_ptr<gui::ReadingCommands> commands_;

  // Null when no reading reached the summary.
  QWidget* summary() const { return t_->results.window(gui::ResultWindowKind::Summary); }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void init() {
    t_ = std::make_unique<test::TestServices>();
    main_ = std::make_unique<QWidget>();
    main_->setObjectName(QStringLiteral("Form11"));
    main_->show();
    t_->services.mainWindow = main_.get();
    commands_ = std::make_unique<gui::ReadingCommands>(t_->services, *main_);
  }

  void cleanup() {
    // The summary outlives the reading that opened it, so it is deleted here to let the next test
    // start without one.
    if (QWidget* w = summary()) delete w;
  }

  void readingWithoutFileRunsToTheSummary() {
    test::ModalScript script;
    script.then(pressNext).then(pressNext);
    // The empty answer leaves person 1 not experienced and "2" marks person 2 as experienced, as
    // checked below.
    t_->questions.answers = {"", "2"};
    commands_->MENUNEWFNO();

    QCOMPARE(script.seen, QStringList({"Form1", "Form2"}));
    QVERIFY(script.unexpected.isEmpty());
    QVERIFY(summary() && summary()->isVisible());
    QVERIFY(!main_->isVisible());
    QCOMPARE(t_->questions.asked.size(), size_t(2));
    QCOMPARE(t_->questions.asked[0].person, PairSide::First);
    QCOMPARE(t_->questions.asked[0].prompt, std::string(texts::kExperiencePrompt1));
    QCOMPARE(t_->questions.asked[1].prompt, std::string(texts::kExperiencePrompt2));
    QCOMPARE(t_->questions.asked[1].title, std::string("恋愛経験豊富かを入力してね"));
    QCOMPARE(t_->questions.asked[1].preset, std::string("0"));
    QVERIFY(!t_->state.experienced1);
    QVERIFY(t_->state.experienced2);
    // Form2 was only passed with Next, so 1969 is the year the window had preset.
    QCOMPARE(t_->state.person2.birthYear, 1969);
    QVERIFY(!t_->state.chart2.seiNumber.empty());
    QVERIFY(!t_->state.likingText1.empty());
    // Without file writing, no initial is asked, no row is stored and no message is shown.
    QVERIFY(t_->state.person1.initialCode.empty());
    QVERIFY(t_->rows.rows.empty());
    QVERIFY(t_->messages.shown.empty());
  }

  void readingWithFileAsksTheInitialsAndStoresBothPersons() {
    auto script = std::make_unique<test::ModalScript>();
    (*script)
        .then([](QWidget& form1) {
          setText(form1, EntryField::Surname, "佐藤");
          pressNext(form1);
        })
        .then([](QWidget& form15) {
          // The prompt holds the surname typed in Form1 followed by 18 blanks.
          QCOMPARE(child<QLineEdit>(form15, gui::InitialWindow::kPrompt)->text(), QString("佐藤") + QString(18, ' '));
          // Picking し gives the code "SI", and わ gives "WA".
          pickInitial("し")(form15);
        })
        .then(pressNext)
        .then([](QWidget& form15) {
          // The second Form15 shows 山田, the surname Form2 had preset.
          QCOMPARE(child<QLineEdit>(form15, gui::InitialWindow::kPrompt)->text(), QString("山田") + QString(18, ' '));
          pickInitial("わ")(form15);
        });
    commands_->MENUNEW();

    QCOMPARE(script->seen, QStringList({"Form1", "Form15", "Form2", "Form15"}));
    script.reset();
    QCOMPARE(t_->state.writeFlag, 1);
    QCOMPARE(t_->state.person1.initialCode, std::string("SI"));
    QCOMPARE(t_->state.person2.initialCode, std::string("WA"));
    // Both persons are stored as (person, surname) pairs, in order, once the reading succeeds.
    QCOMPARE(t_->rows.rows, (std::vector<std::pair<int, std::string>>{{1, "佐藤"}, {2, "山田"}}));
    QVERIFY(summary());

    // The next reading starts from the reset: nothing is written any more.
    summary()->close();
    test::ModalScript again;
    again
        .then([](QWidget& form1) {
          QCOMPARE(test::childNamed<QLineEdit>(form1, test::fieldName(EntryField::Surname))->text(),
                   QString("山田"));  // the sample again
          pressNext(form1);
        })
        .then(pressNext);
    commands_->MENUNEWFNO();
    // The second reading without file writes nothing, so the write flag is back to 0 and the two
    // rows remain.
    QCOMPARE(t_->state.writeFlag, 0);
    QCOMPARE(t_->rows.rows.size(), size_t(2));
    QVERIFY(summary());
  }

  void backToMenuFromEveryChainWindow_data() {
    // step is how many forward steps run before going back. 0 goes back at Form1, 1 closes the
    // first Form15, 2 goes back at Form2 and 3 closes the second Form15.
    QTest::addColumn<int>("step");
    QTest::newRow("Form1") << 0;
    QTest::newRow("Form15 for person 1 (close box)") << 1;
    QTest::newRow("Form2") << 2;
    QTest::newRow("Form15 for person 2 (close box)") << 3;
  }

  void backToMenuFromEveryChainWindow() {
    QFETCH(int, step);
    test::ModalScript script;
    std::vector<std::function<void(QWidget&)>> forward = {pressNext, pickInitial("あ"), pressNext, pickInitial("い")};
    // The first step forward steps play out, then one last step leaves: a Form15 by its close box,
    // an entry window by its Back button.
    for (int i = 0; i < step; ++i) script.then(forward[static_cast<size_t>(i)]);
    script.then([](QWidget& w) {
      if (w.objectName() == "Form15")
        w.close();
      else
        click(w, gui::PersonEntryWindow::kBackButton);
    });
    // Hidden beforehand so the visibility check shows the command showed the menu again.
    main_->hide();
    commands_->MENUNEW();

    QCOMPARE(script.seen.size(), step + 1);
    QVERIFY(script.unexpected.isEmpty());
    QVERIFY(main_->isVisible());
    // Going back leaves returnToMenu at 0 and asks no experience question.
    QCOMPARE(t_->state.returnToMenu, 0);
    QVERIFY(!summary());
    QVERIFY(t_->questions.asked.empty());
    QVERIFY(t_->rows.rows.empty());
    QCOMPARE(t_->endProgramCalls, 0);
  }

  void backToMenuAfterACompletedFirstPersonComputesNothing() {
    test::ModalScript script;
    script.then(pressNext).then([](QWidget& form2) { click(form2, gui::PersonEntryWindow::kBackButton); });
    commands_->MENUNEWFNO();
    QCOMPARE(t_->state.person1.birthYear, 1962);  // taken, but the reading stops
    // No scores are computed, so the pair's scores stay default-constructed.
    QCOMPARE(t_->state.scores12, ScoreSet{});
    QVERIFY(!summary());
    QVERIFY(main_->isVisible());
  }

  // A year the data do not cover is refused in Form1 like any bad value: nothing typed is lost.
  void aYearOutsideTheDataIsRefusedInItsField() {
    test::ModalScript script;
    QString focused;
    script
        .then([&](QWidget& form1) {
          // With the 西暦 era, 1799 is read as the year itself and falls below 1800. Next shows one
          // message and puts the focus on the year field, and the window stays open, so 1962 is
          // then typed and accepted.
          test::childNamed<QRadioButton>(form1, test::eraOption("西暦"))->setChecked(true);
          setText(form1, EntryField::Year, "1799");
          pressNext(form1);
          focused = form1.focusWidget()->objectName();
          setText(form1, EntryField::Year, "1962");
          pressNext(form1);
        })
        .then(pressNext);
    t_->questions.answers = {"0", "0"};
    commands_->MENUNEWFNO();
    QCOMPARE(t_->messages.shown.size(), size_t(1));
    // The message is built from the refused year and the 1800 to 2099 range the data cover.
    QCOMPARE(t_->messages.shown[0].text, QString::fromStdString(messages::birthYearOutsideData(1799, 1800, 2099)));
    QCOMPARE(focused, test::fieldName(EntryField::Year));
    QCOMPARE(t_->endProgramCalls, 0);
    QVERIFY(summary());
  }

  void missingYearDataGoesBackToTheMenuStoringNoOne() {
    test::ModalScript script;
    script.then(pressNext)
        .then(pickInitial("か"))
        .then([](QWidget& form2) {
          setText(form2, EntryField::Year, "40");  // 1965: no year file
          pressNext(form2);
        })
        .then(pickInitial("き"));
    main_->hide();
    commands_->MENUNEW();
    QCOMPARE(t_->messages.shown.size(), size_t(1));
    // The message names the missing year file, D1965.BA.
    QVERIFY(t_->messages.shown[0].text.startsWith("年データファイル"));
    QVERIFY(t_->messages.shown[0].text.contains("D1965.BA"));
    QCOMPARE(t_->endProgramCalls, 0);
    QVERIFY(main_->isVisible());
    QVERIFY(!summary());
    // Both initials were picked, yet no row is written.
    QVERIFY(t_->rows.rows.empty());  // the pair is stored whole or not at all
  }

  void storeFailureGoesBackToTheMenu() {
    // The row service is set to fail with this text, and the message shows the text unchanged.
    t_->rows.failure = "データベースに書き込めません。";
    test::ModalScript script;
    script.then(pressNext).then(pickInitial("あ")).then(pressNext).then(pickInitial("い"));
    main_->hide();
    commands_->MENUNEW();
    QCOMPARE(t_->messages.shown.size(), size_t(1));
    QCOMPARE(t_->messages.shown[0].text, QString("データベースに書き込めません。"));
    QVERIFY(main_->isVisible());
    QVERIFY(!summary());
    QCOMPARE(t_->endProgramCalls, 0);
  }

  void readingFromTheStore() {
    FakeStore store;
    t_->services.store = &store;
    // Both persons come from the store's picks, so no entry window opens. The experience questions
    // are still asked and nothing is written.
    commands_->MENUOPEN();
    QCOMPARE(store.calls, QStringList({"DataFileInput1", "DataFileInput2"}));
    QVERIFY(summary());
    QCOMPARE(t_->state.writeFlag, 0);
    QVERIFY(t_->rows.rows.empty());
    QCOMPARE(t_->questions.asked.size(), size_t(2));
  }

  void readingFromTheStoreStopsAtTheMenu() {
    FakeStore store;
    // Person 1's pick goes back to the menu, so person 2 is never asked for.
    store.backToMenuAt = 1;
    t_->services.store = &store;
    commands_->MENUOPEN();
    QCOMPARE(store.calls, QStringList({"DataFileInput1"}));
    QCOMPARE(t_->state.returnToMenu, 0);
    QVERIFY(!summary());
    QVERIFY(t_->questions.asked.empty());
  }

  void dataCreationHidesTheMenuAndOpensItsWindow() {
    FakeStore store;
    t_->services.store = &store;
    // Making data clears person 1's looks and returnToMenu, hides the menu and opens only the
    // data-creation window.
    t_->state.person1.looks = 5;
    t_->state.returnToMenu = 1;
    commands_->MAKE_DATA();
    QCOMPARE(store.calls, QStringList({"showDataCreation"}));
    QVERIFY(!main_->isVisible());
    QCOMPARE(t_->state.person1.looks, 0);
    QCOMPARE(t_->state.returnToMenu, 0);
  }
};

QTEST_MAIN(TestReadingCommands)
#include "test_reading_commands.moc"

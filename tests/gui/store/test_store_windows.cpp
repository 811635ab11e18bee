/*
 * Runs readings end to end over a real store, with gui::StoreWindows serving as the store for
 * gui::ReadingCommands. A test::ModalScript answers each modal window in turn and records its
 * object name in seen. typedReading() uses MENUNEW to write a two-person reading, which stores 山田
 * under KA and SA. The tests then use MENUOPEN to read persons back through the initial window
 * (Form15) and the stored-records list (Form12). init() builds a hidden-capable main window named
 * Form11 and registers StoreWindows before ReadingCommands is built. cleanup() closes the result
 * windows and deletes them at once.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "gui/entry/initial_window.h"
#include "gui/platform/program_looks.h"
#include "gui/shell/reading_commands.h"
#include "gui/store/store_windows.h"
#include "gui/store/stored_records_window.h"
#include "gui_test_support.h"
#include "store_fixture.h"

using namespace tavi;
using test::child;
using test::click;
using test::pickInitial;
using test::pressNext;

namespace {

// Selects a row of the list and takes it.
std::function<void(QWidget&)> take(int row) {
  return [row](QWidget& w) {
    // Rows are counted from 1. kCommand1 then takes the selected row and closes the list.
    child<gui::SpreadGrid>(w, gui::StoredRecordsWindow::kGrid)->setActiveCell(1, row);
    click(w, gui::StoredRecordsWindow::kCommand1);
  };
}

}  // namespace

// The reading of two stored persons, end to end over a real store.
class TestStoreWindows : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StoreTestServices> s_;
  std::unique_ptr<QWidget> main_;
  std::unique_ptr<gui::StoreWindows> storeWindows_;
  std::unique_ptr<gui::ReadingCommands> commands_;

  // A reading whose windows the script answers; the result windows are closed after it.
  void run(test::ModalScript& script, void (gui::ReadingCommands::*command)()) {
    // The same two question answers are queued again before every run, so each command starts from
    // the same replies.
    s_->t.questions.answers = {"0", "3"};
    (commands_.get()->*command)();
    // Fails if a window appeared that the script had no step for, or if steps were left over.
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(',')));
    QVERIFY(script.done());
  }

  ReadingState typedReading() {
    test::ModalScript script;
    script.then(pressNext).then(pickInitial("か")).then(pressNext).then(pickInitial("さ"));
    run(script, &gui::ReadingCommands::MENUNEW);
    // Copied by value, because a later reading overwrites s_->t.state.
    ReadingState typed = s_->t.state;
    s_->t.results.CloseResultWindows();
    return typed;
  }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void init() {
    s_ = std::make_unique<test::StoreTestServices>();
    main_ = std::make_unique<QWidget>();
    main_->setObjectName(QStringLiteral("Form11"));
    s_->services.mainWindow = main_.get();
    s_->t.services.mainWindow = main_.get();
    storeWindows_ = std::make_unique<gui::StoreWindows>(s_->services, s_->store);
    // Set before commands_ is constructed, so the reading commands are built with the store
    // windows in place.
    s_->services.store = storeWindows_.get();
    commands_ = std::make_unique<gui::ReadingCommands>(s_->services, *main_);
  }

  void cleanup() {
    s_->t.results.CloseResultWindows();
    // Processes deleteLater() requests now, so no window of this test survives into the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void aWrittenReadingReadBackFromTheStoreGivesTheSameReading() {
    ReadingState typed = typedReading();
    QCOMPARE(s_->surnames("KA"), QStringList({"山田"}));
    QCOMPARE(s_->surnames("SA"), QStringList({"山田"}));

    test::ModalScript script;
    QStringList prompts;
    auto prompt = [&prompts](QWidget& form15) {
      prompts << child<QLineEdit>(form15, gui::InitialWindow::kPrompt)->text();
    };
    script
        .then([&](QWidget& w) {
          prompt(w);
          pickInitial("か")(w);
        })
        .then(take(1))
        .then([&](QWidget& w) {
          prompt(w);
          pickInitial("さ")(w);
        })
        .then(take(1));
    run(script, &gui::ReadingCommands::MENUOPEN);

    // One Form15 and Form12 pair per person, in order.
    QCOMPARE(script.seen, QStringList({"Form15", "Form12", "Form15", "Form12"}));
    // The first prompt asks for a man and the second for a woman.
    QCOMPARE(prompts, QStringList({"一人目（男性）", "２人目（女性）"}));
    const ReadingState& read = s_->t.state;
    QVERIFY(s_->t.results.window(gui::ResultWindowKind::Summary));
    QCOMPARE(read.person1.initialCode, std::string("KA"));
    QCOMPARE(read.person2.initialCode, std::string("SA"));
    QCOMPARE(read.person1.surname, typed.person1.surname);
    QCOMPARE(read.person2.givenName, typed.person2.givenName);
    QVERIFY(read.scores12 == typed.scores12);
    QVERIFY(read.scores21 == typed.scores21);
    QVERIFY(read.compat == typed.compat);
    // The read-back reading is not written again, and the table counts below confirm that nothing
    // was appended.
    QCOMPARE(read.writeFlag, int16_t(0));
    QCOMPARE(s_->surnames("KA").size(), 1);  // nothing appended
    QCOMPARE(s_->surnames("SA").size(), 1);
  }

  void theSameStoredPersonCanBeBothPersons() {
    typedReading();
    test::ModalScript script;
    // The same KA row is taken for both persons.
    script.then(pickInitial("か")).then(take(1)).then(pickInitial("か")).then(take(1));
    run(script, &gui::ReadingCommands::MENUOPEN);
    const ReadingState& s = s_->t.state;
    QCOMPARE(s.person1.surname, s.person2.surname);
    QCOMPARE(s.person1.givenName, s.person2.givenName);
    QCOMPARE(s.person2.sex, int16_t(kMale));  // as stored, whichever side it is read into
    QVERIFY(s_->t.results.window(gui::ResultWindowKind::Summary));
  }

  // A store another program holds while the second list opens: after キャンセル the
  // initial window comes back for the second person, the first person kept.
  void aHeldStoreGoesBackToTheInitialWindowKeepingTheFirstPerson() {
    typedReading();
    std::unique_ptr<test::HeldStore> held;
    test::ModalScript script;
    script.then(pickInitial("か"))
        .then(take(1))
        .then([&](QWidget& w) {
          // Held only while the second list opens, so loading that list meets a held store.
          held = std::make_unique<test::HeldStore>(s_->t.folder.storePath());
          pickInitial("さ")(w);
        })
        .then([&](QWidget& w) {
          // Released before さ is picked again, so the second attempt lists normally.
          held.reset();
          QCOMPARE(s_->t.state.person1.initialCode, std::string("KA"));
          pickInitial("さ")(w);
        })
        .then(take(1));
    run(script, &gui::ReadingCommands::MENUOPEN);
    // The held attempt leaves no Form12 in seen, and Form15 is shown twice in a row.
    QCOMPARE(script.seen, QStringList({"Form15", "Form12", "Form15", "Form15", "Form12"}));
    QCOMPARE(s_->t.messages.shown.back().buttons, gui::MessageButtons::RetryCancel);
    QCOMPARE(s_->t.state.person1.initialCode, std::string("KA"));
    QCOMPARE(s_->t.state.person2.initialCode, std::string("SA"));
    QVERIFY(s_->t.results.window(gui::ResultWindowKind::Summary));
  }

  void closingTheListGoesBackToTheMenu() {
    typedReading();
    // Hidden first, so that main_ being visible afterwards proves the command showed it again.
    main_->hide();
    test::ModalScript script;
    // The close box is used instead of a button, so nobody is taken.
    script.then(pickInitial("か")).then([](QWidget& w) { w.close(); });
    run(script, &gui::ReadingCommands::MENUOPEN);
    QCOMPARE(script.seen, QStringList({"Form15", "Form12"}));
    QVERIFY(main_->isVisible());
    // No summary window is opened, because no reading was completed.
    QVERIFY(!s_->t.results.window(gui::ResultWindowKind::Summary));
    QCOMPARE(s_->t.state.returnToMenu, 0);  // cleared by the command for the next one
  }
};

QTEST_MAIN(TestStoreWindows)
#include "test_store_windows.moc"

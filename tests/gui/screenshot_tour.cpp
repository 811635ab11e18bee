// Saves a picture of every window of the program for review: the start-up with the
// splash, the main menu, the entry windows, the initial selection, the message boxes,
// the store's list and data-creation windows, the experience question, the result windows
// and the help. Run under Xvfb by
// scripts/screenshots.sh; not a test.
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "core/pair/compute_reading.h"
#include "core/platform/fixed_text.h"
#include "core/store/stored_chart_row.h"
#include "gui/entry/initial_window.h"
#include "gui/entry/person_entry_window.h"
#include "gui/platform/help_viewer.h"
#include "gui/platform/input_box.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/program_looks.h"
#include "gui/platform/qt_text.h"
#include "gui/shell/main_window.h"
#include "gui/shell/start_up.h"
#include "gui/store/data_creation_window.h"
#include "gui/store/ranking_window.h"
#include "gui/store/stored_records_window.h"
#include "gui_test_support.h"
#include "resources/texts/messages.h"
#include "resources/texts/result_texts.h"

using namespace tavi;

namespace {

// The folder every picture goes to. It is set in main from the first argument before any grab, so
// save relies on main having done that first.
QDir outDir;

// Writes the picture as name.png in the output folder and prints the path on standard output, one
// line per picture, so the caller can list what was made. The result of QPixmap::save is not
// checked.
void save(const QPixmap& picture, const QString& name) {
  QString path = outDir.filePath(name + QStringLiteral(".png"));
  picture.save(path);
  std::printf("%s\n", qPrintable(path));
}

// Shows and activates the window, then waits 150 ms so pending paints settle before the widget
// grabs itself. The grab covers the widget alone, without its frame or anything lying over it.
void grabWindow(QWidget& window, const QString& name) {
  window.show();
  test::activate(window);
  QTest::qWait(150);
  save(window.grab(), name);
}

// Pictures the whole primary screen rather than one widget. Used where the subject is a popup or
// splash that is its own top-level window.
void grabScreen(const QString& name) { save(QGuiApplication::primaryScreen()->grabWindow(0), name); }

// Opens a modal window with `open`, pictures it and closes it.
void grabModal(const QString& name, const std::function<void()>& open) {
  // The timer is armed before open because open blocks in the modal's event loop. The timer fires
  // inside that loop 300 ms later, pictures the active modal and accepts it when it is a QDialog,
  // which lets open return. If no modal is up by then, nothing is saved.
  QTimer::singleShot(300, [name] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    save(modal->grab(), name);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Accepted);
  });
  open();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  gui::installProgramLooks(app);
  // With no argument the pictures go to "screenshots" under the working folder. mkpath(".")
  // creates that folder with any missing parents.
  outDir = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
  outDir.mkpath(QStringLiteral("."));

  test::TestServices t;
  gui::QtMessageBoxes messages;
  gui::HelpViewer help;
  gui::InputBoxQuestions questions;
  gui::ProgramServices services = t.services;
  // real gives the windows the real message boxes, help viewer and input-box questions, so those
  // show up in the pictures; the rest comes from the test services. services keeps the test
  // doubles for the scripted reading at the end. endProgram does nothing, so no command can end
  // the tour early.
  gui::ProgramServices real{.state = t.state,
                            .folders = singleFolder(t.folder.str()),
                            .messages = messages,
                            .help = help,
                            .placements = t.placements,
                            .printer = t.printer,
                            .questions = questions,
                            .chartRows = t.rows,
                            .images = t.images,
                            .endProgram = [] {},
                            .results = &t.results};

  gui::MainWindow main(real);
  // The timer is armed before showBehindSplash, which keeps the event loop running while the
  // splash is up (see the start-up test). It therefore fires at 600 ms, while the splash given 1.2
  // is still on screen, and the screen grab catches it.
  QTimer::singleShot(600, [] { grabScreen(QStringLiteral("01_start_up_splash")); });
  gui::showBehindSplash(main, 1.2f);
  grabWindow(main, QStringLiteral("02_main_window"));
  auto* file = test::menu(main, gui::MainWindow::kMenuFile);
  // Pops the File menu up just under the menu bar, where a click would open it. The 300 ms wait
  // lets it paint before the screen grab, and hiding it afterwards keeps it out of later pictures.
  file->popup(main.mapToGlobal(main.menuBar()->geometry().bottomLeft()));
  QTest::qWait(300);
  grabScreen(QStringLiteral("03_main_menu"));
  file->hide();

  {
    gui::PersonEntryWindow form1(PairSide::First, real, main);
    grabWindow(form1, QStringLiteral("04_form1"));
    // Month 13 is outside 1 to 12, so Next raises the invalid-data message, which grabModal
    // pictures and accepts. Each window lives in its own block so it is destroyed before the next
    // picture.
    form1.field(EntryField::Month)->setText(QStringLiteral("13"));
    grabModal(QStringLiteral("05_message_invalid_data"),
              [&] { test::click(form1, gui::PersonEntryWindow::kNextButton); });
  }
  {
    gui::PersonEntryWindow form2(PairSide::Second, real, main);
    grabWindow(form2, QStringLiteral("06_form2"));
  }
  {
    gui::InitialWindow form15(fixedText("山田"), real, main);
    grabWindow(form15, QStringLiteral("07_form15_surname"));
    // Next with no initial chosen raises the not-entered message.
    grabModal(QStringLiteral("08_message_not_entered"), [&] { test::click(form15, gui::InitialWindow::kNextButton); });
  }
  {
    gui::InitialWindow form15("一人目（男性）", real, main);
    grabWindow(form15, QStringLiteral("09_form15_store"));
  }
  {
    // The store's windows over a store of three persons.
    test::StoreTestServices s;
    s.services.mainWindow = &main;
    // Three women who differ only in surname, all stored under the initial code "KA". The later
    // search for "藤" then matches 佐藤 alone.
    for (const char* name : {"佐藤", "鈴木", "高橋"}) {
      PersonEntry entry{.surname = fixedText(name),
                        .givenName = fixedText("花子"),
                        .birthYear = 1969,
                        .birthplace = fixedText("北海道"),
                        .birthMonth = 9,
                        .birthDay = 28,
                        .birthHour = 12,
                        .birthMinute = 1,
                        .sex = kFemale,
                        .looks = 4,
                        .bloodType = kBloodA,
                        .workSuccess = 3,
                        .initialCode = "",
                        .eldestChild = kNotEldest};
      s.store.appendRecord("KA", chartRow(entry, test::sampleDayRecord(1969, 9, 28)));
    }
    gui::StoredRecordsWindow form12("KA", s.services, s.store, main);
    form12.load();
    grabWindow(form12, QStringLiteral("09a_form12"));
    test::child(form12, gui::StoredRecordsWindow::kFindText)->setText(QStringLiteral("藤"));
    test::click(form12, gui::StoredRecordsWindow::kFind);
    grabWindow(form12, QStringLiteral("09c_form12_found"));
    // Nothing was stored under "SA", so this list pictures the empty state.
    gui::StoredRecordsWindow empty("SA", s.services, s.store, main);
    empty.load();
    grabWindow(empty, QStringLiteral("09d_form12_empty"));
    {
      const StoredList listed = s.store.DataListSet("KA");
      // Reads back the first listed "KA" record and wraps it with 1 into a pick. std::get throws
      // if the read yields anything other than a StoredRecord.
      gui::StoredPersonPick pick{std::get<StoredRecord>(*s.store.readListedRecord("KA", listed.identity(0))), 1};
      pick.record.person.sex = kMale;  // ranked against the women
      pick.record.person.initialCode = "KA";
      gui::RankingWindow ranking(s.services, s.store, std::move(pick), {});
      // The window lives on the stack, so delete-on-close is turned off; a close would otherwise
      // free it a second time.
      ranking.setAttribute(Qt::WA_DeleteOnClose, false);
      ranking.rank();
      grabWindow(ranking, QStringLiteral("09e_frmRanking"));
    }
    // Made on the heap and deleted right after its picture, before the store services go out of
    // scope.
    auto* dataCreation = new gui::DataCreationWindow(s.services, s.store);
    grabWindow(*dataCreation, QStringLiteral("09b_frmInputTavi"));
    delete dataCreation;
  }
  grabModal(QStringLiteral("10_input_box"), [&] {
    questions.ask(PairSide::First, texts::kExperiencePrompt1, texts::kExperienceTitle, texts::kExperiencePreset);
  });
  grabModal(QStringLiteral("11_message_confirm"),
            [&] { messages.ConfirmRegister(QStringLiteral("山田 太郎 さんを")); });
  grabModal(QStringLiteral("12_message_year_outside_data"),
            [&] { messages.ShowWarning(gui::qs(tavi::messages::birthYearOutsideData(2445, 1800, 2099))); });

  // A whole reading of the sample persons, answered by the doubles, to the summary.
  test::ModalScript script;
  // The two entry windows are passed with Next on their preset values. MENUNEWFNO then runs the
  // reading without writing rows and returns with the result windows open.
  script.then(test::pressNext).then(test::pressNext);
  gui::MainWindow quiet(services);
  quiet.commands().MENUNEWFNO();
  // The result windows, the summary first as the reading shows it: 13_form17, 13a_form6, ...
  for (std::size_t i = 0; i < gui::kResultWindowCount; ++i) {
    const gui::ResultWindowDesign& design = gui::kResultWindowDesigns[i];
    t.results.open(design.kind);
    // The summary gets "13_" and each later window gets a letter: i = 1 gives "13a_" and i = 2
    // gives "13b_". Each prefix is followed by the lower-cased design name, for example
    // "13a_form6".
    const QString step = i == 0 ? QStringLiteral("13_") : QStringLiteral("13%1_").arg(QChar(char16_t(u'a' + i - 1)));
    grabWindow(*t.results.window(design.kind), step + gui::qs(design.name).toLower());
  }

  // Topic 2 is the one the main window's help command opens.
  help.ShowHelpTopic(2);
  grabWindow(help, QStringLiteral("14_help"));
  // Returns without entering app.exec, since the tour ends once every picture is saved.
  return 0;
}

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/platform/fixed_text.h"
#include "core/store/stored_chart_row.h"
#include "gui/platform/program_looks.h"
#include "gui/store/data_creation_window.h"
#include "gui/store/stored_records_window.h"
#include "gui_test_support.h"
#include "person_field_controls.h"
#include "resources/texts/messages.h"
#include "resources/texts/window_texts.h"
#include "store_fixture.h"

using namespace tavi;
using Form12 = gui::StoredRecordsWindow;
using test::child;
using test::click;

namespace {

// A stored person: surname and birth year differ by number, the rest is fixed.
StoredPerson person(const QString& surname, int year) { return test::storedWoman(surname.toStdString(), year); }

QString boxText(const QWidget& window) { return child<QLineEdit>(window, Form12::kText1)->text(); }

QString shownSurname(gui::SpreadGrid& grid, int row) { return grid.cellText(1, row).trimmed(); }

// The guide says so while the list could not be read anew.
bool saysOutOfDate(const QWidget& window) {
  return child<QLabel>(window, Form12::kLabel1)->text() == QString::fromUtf8(captions::kStoredGuideStale);
}

}  // namespace

class TestStoredRecordsWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StoreTestServices> s_;
  std::unique_ptr<QWidget> main_;

  std::unique_ptr<gui::StoredRecordsWindow> open(const char* initial = "KA") {
    auto window = std::make_unique<gui::StoredRecordsWindow>(initial, s_->services, s_->store, *main_);
    window->show();
    window->load();
    return window;
  }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void init() {
    s_ = std::make_unique<test::StoreTestServices>();
    main_ = std::make_unique<QWidget>();
    for (int i = 1; i <= 5; ++i) s_->store.appendRecord("KA", person(QStringLiteral("人%1").arg(i), 1960 + i));
  }

  void theTableIsListedInStoredOrderWithItsNumbers() {
    auto form12 = open();
    QCOMPARE(form12->windowTitle(), QString("ファイルからデータを　　　　　　入力"));
    QCOMPARE(child<QLabel>(*form12, Form12::kLblKasira)->text(), QString("KA"));
    QCOMPARE(child<QLabel>(*form12, Form12::kStoreName)->text(), QString("ファイル：Tavi.db"));
    gui::SpreadGrid& grid = form12->grid();
    QCOMPARE(grid.maxRows(), 5);
    QCOMPARE(grid.maxCols(), 32);
    for (int row = 1; row <= 5; ++row) {
      QCOMPARE(grid.cellText(1, row), QStringLiteral("人%1").arg(row) + QString(18, ' '));
      QCOMPARE(grid.cellText(32, row), QString::number(row));
    }
    QCOMPARE(grid.cellText(8, 1), QString("AB"));
    QCOMPARE(grid.cellText(12, 1), QString("長"));
    QCOMPARE(grid.cellText(13, 1), QString("女"));
    QVERIFY(!grid.isColumnHidden(12));  // column 13, counted from 0 by the view
    for (int col = 14; col <= 32; ++col) QVERIFY(grid.isColumnHidden(col - 1));
    QVERIFY(!(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable));
    QCOMPARE(boxText(*form12), QString("1"));
    QVERIFY(!QApplication::overrideCursor());  // the hourglass of the listing is gone
  }

  // However many rows, the row numbers fit their column and 性別 stays in view.
  void theShownColumnsStayInTheGridsDesignedWidth() {
    auto form12 = open();
    gui::SpreadGrid& grid = form12->grid();
    const int designedWidth = grid.width();
    for (int rows : {5, 100000, 1000000}) {
      grid.setMaxRows(rows);
      QApplication::processEvents();
      QCOMPARE(grid.width(), designedWidth);
      const QString largest = QString::number(rows);
      QVERIFY(grid.verticalHeader()->width() >= grid.verticalHeader()->fontMetrics().horizontalAdvance(largest));
      const QRect sex = grid.visualRect(grid.model()->index(0, 12));
      QVERIFY2(grid.viewport()->rect().contains(sex), qPrintable(QString("%1 rows").arg(rows)));
      QCOMPARE(grid.horizontalScrollBar()->maximum(), 0);
    }
  }

  void deletingTheSelectedRowRelistsTheRest() {
    auto form12 = open();
    form12->grid().setActiveCell(1, 4);
    QCOMPARE(boxText(*form12), QString("4"));
    click(*form12, Form12::kSAKUZYO);
    gui::SpreadGrid& grid = form12->grid();
    QCOMPARE(grid.maxRows(), 4);
    QCOMPARE(grid.cellText(1, 4), QString("人5") + QString(18, ' '));
    for (int row = 1; row <= 4; ++row) QCOMPARE(grid.cellText(32, row), QString::number(row));
    QCOMPARE(s_->surnames("KA"), QStringList({"人1", "人2", "人3", "人5"}));
    QCOMPARE(grid.activeRow(), 4);
    QCOMPARE(boxText(*form12), QString("4"));

    grid.setActiveCell(1, 4);  // the last row: the selection moves up to the new last one
    click(*form12, Form12::kSAKUZYO);
    QCOMPARE(s_->surnames("KA"), QStringList({"人1", "人2", "人3"}));
    QCOMPARE(boxText(*form12), QString("3"));
  }

  // A second program changes the table between the listing and "②".
  void deletingAfterAnotherProgramChangedTheTableDeletesTheSelectedPersonOrNothing() {
    auto form12 = open();
    DBase other;
    other.openFile(s_->t.folder.storePath());
    QCOMPARE(other.DataRecordDelete("KA", 1), DeleteOutcome::Deleted);  // 人1: row 2 no longer holds Num 2
    form12->grid().setActiveCell(1, 2);
    click(*form12, Form12::kSAKUZYO);
    QCOMPARE(s_->t.messages.shown.size(), size_t(1));  // the question only
    QCOMPARE(s_->surnames("KA"), QStringList({"人3", "人4", "人5"}));
    gui::SpreadGrid& grid = form12->grid();
    QCOMPARE(grid.maxRows(), 3);
    QCOMPARE(shownSurname(grid, 1), QString("人3"));

    QCOMPARE(other.DataRecordDelete("KA", 2), DeleteOutcome::Deleted);  // 人4, the person of row 2
    grid.setActiveCell(1, 2);
    click(*form12, Form12::kSAKUZYO);
    QCOMPARE(s_->t.messages.shown.size(), size_t(3));
    QCOMPARE(s_->t.messages.shown[2].text, QString::fromUtf8(messages::kListOutOfDate));
    QCOMPARE(s_->surnames("KA"), QStringList({"人3", "人5"}));
    QCOMPARE(grid.maxRows(), 2);  // read anew
    QCOMPARE(shownSurname(grid, 2), QString("人5"));
    QVERIFY(!saysOutOfDate(*form12));
  }

  void aFailedRelistKeepsTheSecondButtonFromDeletingUntilTheListIsReadAnew() {
    auto form12 = open();
    const std::string storePath = s_->t.folder.storePath();
    auto stored = [&] { return test::rawQuery(storePath, "SELECT count(*) FROM \"KA\"")[0][0]; };
    test::rawQuery(storePath,
                   "CREATE TRIGGER refuse BEFORE UPDATE OF Num ON \"KA\" BEGIN SELECT RAISE(ABORT, 'busy'); END");
    click(*form12, Form12::kSAKUZYO);  // row 1: deleted, but the renumbering relist fails
    QCOMPARE(stored(), std::string("4"));
    QCOMPARE(s_->t.messages.shown.size(), size_t(2));  // the question, then the failure
    QVERIFY(s_->t.messages.shown[1].text.startsWith(QString::fromUtf8(messages::kListNotReadAnew)));
    QVERIFY(saysOutOfDate(*form12));
    QCOMPARE(shownSurname(form12->grid(), 1), QString("人2"));  // the grid dropped the deleted row

    click(*form12, Form12::kSAKUZYO);  // refused: only tries to read the list anew, and fails again
    QCOMPARE(stored(), std::string("4"));
    QCOMPARE(s_->t.messages.shown.size(), size_t(3));
    QVERIFY(saysOutOfDate(*form12));

    test::rawQuery(storePath, "DROP TRIGGER refuse");
    click(*form12, Form12::kSAKUZYO);  // read anew, still nothing deleted
    QCOMPARE(stored(), std::string("4"));
    QCOMPARE(s_->t.messages.shown.back().text, QString::fromUtf8(messages::kListReadAnew));
    QCOMPARE(child<QLabel>(*form12, Form12::kLabel1)->text(), QString::fromUtf8(captions::kStoredGuide));
    QCOMPARE(form12->grid().cellText(32, 4), QString("4"));

    click(*form12, Form12::kSAKUZYO);
    QCOMPARE(s_->surnames("KA"), QStringList({"人3", "人4", "人5"}));
  }

  // The rows below one deleted while the list could not be read anew still stand for
  // their own records.
  void aRowBelowADeletedOneTakesItsOwnPersonWhileTheListIsOutOfDate() {
    auto form12 = open();
    test::rawQuery(s_->t.folder.storePath(),
                   "CREATE TRIGGER refuse BEFORE UPDATE OF Num ON \"KA\" BEGIN SELECT RAISE(ABORT, 'busy'); END");
    form12->grid().setActiveCell(1, 2);
    click(*form12, Form12::kSAKUZYO);  // 人2 deleted, the relist fails
    QVERIFY(saysOutOfDate(*form12));
    form12->grid().setActiveCell(1, 3);
    QCOMPARE(shownSurname(form12->grid(), 3), QString("人4"));
    click(*form12, Form12::kCommand1);
    QCOMPARE(s_->t.messages.shown.size(), size_t(2));  // the question and the failure, no more
    QVERIFY(!form12->isVisible());
    QCOMPARE(form12->picked()->record.person.surname, fixedText("人4"));
  }

  void theKeyboardPicksARowThatTabbingRoundKeepsForDelete() {
    auto form12 = open();
    test::activate(*form12);
    QCOMPARE(form12->focusWidget()->objectName(), test::nameOf(Form12::kGrid));
    QTest::keyClick(form12->focusWidget(), Qt::Key_Down);
    QTest::keyClick(form12->focusWidget(), Qt::Key_Down);
    QCOMPARE(boxText(*form12), QString("3"));
    QCOMPARE(test::tabCycle(*form12),
             test::namesOf(Form12::kGrid, Form12::kCommand1, Form12::kSAKUZYO, Form12::kEdit, Form12::kCommand3,
                           Form12::kHELP, Form12::kCmdPrint, Form12::kFindText, Form12::kFind, Form12::kText1));
    QCOMPARE(test::keyOnFocus(*form12, Qt::Key_Backtab, Qt::ShiftModifier), test::nameOf(Form12::kText1));
    QCOMPARE(form12->grid().activeRow(), 3);
    QCOMPARE(boxText(*form12), QString("3"));

    child<QWidget>(*form12, Form12::kSAKUZYO)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form12->focusWidget(), Qt::Key_Return);
    QCOMPARE(s_->surnames("KA"), QStringList({"人1", "人2", "人4", "人5"}));
  }

  void takingARowFillsThePickedEntryAndCloses() {
    for (int row : {1, 2}) {
      auto form12 = open();
      if (row != 1) form12->grid().setActiveCell(1, row);  // row 1 is taken right after loading
      click(*form12, Form12::kCommand1);
      QVERIFY(!form12->isVisible());
      QCOMPARE(form12->result(), int(QDialog::Accepted));
      QVERIFY(form12->picked().has_value());
      const PersonEntry& picked = form12->picked()->record.person;
      QCOMPARE(picked.surname, fixedText(QStringLiteral("人%1").arg(row).toStdString()));
      QCOMPARE(picked.birthplace, fixedText("北海道"));
      QCOMPARE(picked.birthYear, 1960 + row);
      QCOMPARE(picked.bloodType, int16_t(kBloodAB));
      QCOMPARE(picked.eldestChild, int16_t(kEldest));
      QCOMPARE(picked.sex, int16_t(kFemale));
      QCOMPARE(picked.initialCode, std::string("KA"));
    }
  }

  // Another program deleted the person after the listing: "①" takes nobody else's row.
  void takingARowAnotherProgramDeletedSaysTheListWasOutOfDate() {
    auto form12 = open();
    form12->grid().setActiveCell(1, 2);
    DBase other;
    other.openFile(s_->t.folder.storePath());
    QCOMPARE(other.DataRecordDelete("KA", 2), DeleteOutcome::Deleted);
    click(*form12, Form12::kCommand1);
    QVERIFY(form12->isVisible());
    QCOMPARE(s_->t.messages.shown.back().text, QString::fromUtf8(messages::kListOutOfDateForReading));
    QCOMPARE(form12->grid().maxRows(), 4);  // read anew
    QVERIFY(!form12->picked());
  }

  // 検索 lists the persons of every initial by a part of their names, each row headed by
  // its table and number; the buttons work on the found persons, and an empty text lists
  // the table again.
  void findingListsEveryInitialAndTheButtonsWorkOnWhatWasFound() {
    s_->store.appendRecord("SA", person(QStringLiteral("佐人2"), 1970));
    auto form12 = open();
    auto* text = child(*form12, Form12::kFindText);
    text->setText(QStringLiteral("人2\n"));  // pasted with its line break
    click(*form12, Form12::kFind);
    gui::SpreadGrid& grid = form12->grid();
    QCOMPARE(grid.maxRows(), 2);
    QCOMPARE(shownSurname(grid, 2), QString("佐人2"));
    QCOMPARE(grid.model()->headerData(1, Qt::Vertical).toString(), QString("SA 1"));
    QCOMPARE(child<QLabel>(*form12, Form12::kLblKasira)->text(), QString("検索"));

    grid.setActiveCell(1, 1);
    click(*form12, Form12::kSAKUZYO);
    QCOMPARE(s_->t.messages.shown.back().text, QString("人2 花子 を削除しますか？"));
    QCOMPARE(s_->surnames("KA"), QStringList({"人1", "人3", "人4", "人5"}));
    QCOMPARE(grid.maxRows(), 1);  // searched anew

    text->setText(QStringLiteral("誰も"));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Return);  // Enter in the box searches as 検索 does
    QVERIFY(child(*form12, Form12::kEmptyNote)->isVisible());
    text->clear();
    click(*form12, Form12::kFind);
    QCOMPARE(grid.maxRows(), 4);
    QCOMPARE(grid.model()->headerData(0, Qt::Vertical).toString(), QString("1"));

    text->setText(QStringLiteral("佐"));
    click(*form12, Form12::kFind);
    click(*form12, Form12::kCommand1);
    QVERIFY(!form12->isVisible());
    QCOMPARE(form12->picked()->record.person.surname, fixedText("佐人2"));
    QCOMPARE(form12->picked()->record.person.initialCode, std::string("SA"));  // the found person's own table
  }

  // "③" opens the person in the data-creation window; 登録 there rewrites the record in
  // its place, or moves it to another initial, and the list is read anew.
  void editingAStoredPersonRewritesItInPlaceOrMovesIt() {
    test::writeYearFile(s_->t.folder.data(), 1962, test::wholeYear(1962));
    auto form12 = open();
    form12->grid().setActiveCell(1, 2);
    form12->setProperty("scripted", true);  // the script answers the windows it opens
    test::ModalScript script;
    QString shownYear;
    script
        .then([&](QWidget& w) {
          shownYear = test::childNamed<QLineEdit>(w, test::fieldName(EntryField::Year))->text();
          test::childNamed<QLineEdit>(w, test::fieldName(EntryField::GivenName))->setText(QStringLiteral("次郎"));
          click(w, gui::DataCreationWindow::kRegisterButton);
        })
        .then([&](QWidget& w) {
          child<QComboBox>(w, gui::DataCreationWindow::kInitialBox)->setEditText(QStringLiteral("SA"));
          click(w, gui::DataCreationWindow::kRegisterButton);
        });
    click(*form12, Form12::kEdit);
    QCOMPARE(shownYear, QString("1962"));  // the Western year, 西暦 selected
    QCOMPARE(form12->grid().cellText(2, 2).trimmed(), QString("次郎"));
    QCOMPARE(s_->surnames("KA"), QStringList({"人1", "人2", "人3", "人4", "人5"}));

    form12->grid().setActiveCell(1, 2);
    click(*form12, Form12::kEdit);
    QVERIFY(script.done());
    QCOMPARE(s_->surnames("KA"), QStringList({"人1", "人3", "人4", "人5"}));
    QCOMPARE(s_->surnames("SA"), QStringList({"人2"}));
    QCOMPARE(form12->grid().maxRows(), 4);
  }

  // A year outside 16 bits, only possible in an edited store, is said, and nothing taken.
  void takingADamagedRowSaysSoAndKeepsTheListOpen() {
    // A year beyond 16 bits, and one the year data do not cover: read, it would end the program.
    for (int year : {40000, 2445}) {
      init();
      StoredPerson damaged = person(QStringLiteral("壊"), 1960);
      damaged.A2P = year;
      s_->store.appendRecord("KA", damaged);
      auto form12 = open();
      form12->grid().setActiveCell(1, 6);
      click(*form12, Form12::kCommand1);
      QVERIFY(form12->isVisible());
      QCOMPARE(s_->t.messages.shown.size(), size_t(1));
      QCOMPARE(s_->t.messages.shown[0].text,
               QString("「KA」の表の6行目のデータが壊れています（生年「%1」）。この行では鑑定できません。").arg(year));
      QVERIFY(!form12->picked());
      QCOMPARE(s_->t.endProgramCalls, 0);
    }
  }

  void anEmptyTableSaysSoAndTakingFromItKeepsTheWindow() {
    auto form12 = open("SA");
    QCOMPARE(form12->grid().maxRows(), 0);
    QCOMPARE(boxText(*form12), QString("1"));
    auto* note = child(*form12, Form12::kEmptyNote);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QString("「SA」の表には、まだ誰も登録されていません。"));
    click(*form12, Form12::kCommand1);
    QCOMPARE(s_->t.messages.shown.size(), size_t(1));
    QCOMPARE(s_->t.messages.shown[0].text, note->text());
    QCOMPARE(s_->t.endProgramCalls, 0);
    QVERIFY(form12->isVisible());
    QVERIFY(!child(*open("KA"), Form12::kEmptyNote)->isVisible());
  }

  void aNumberBeyondTheListIsRefusedAndTheWindowStays() {
    auto form12 = open();
    form12->grid().setActiveCell(1, 5);
    s_->store.DataRecordDelete("KA", 5);  // another program: the list still shows row 5
    child<QLineEdit>(*form12, Form12::kText1)->setText(QStringLiteral("9"));
    click(*form12, Form12::kCommand1);
    QCOMPARE(s_->t.messages.shown.back().text, QString::fromUtf8(messages::kNoSuchRow));
    QCOMPARE(s_->t.endProgramCalls, 0);
    QVERIFY(form12->isVisible());
  }

  void aTableTheStoreLacksIsSaidAndNothingIsListed() {
    gui::StoredRecordsWindow form12("XX", s_->services, s_->store, *main_);
    form12.show();
    QVERIFY(!form12.load());
    QCOMPARE(s_->t.messages.shown.size(), size_t(1));
  }

  // "②" names the person and deletes only on はい; いいえ is the default. The focus is
  // back on the grid either way, so that a second Enter does not delete again.
  void deletingAsksNamingThePersonAndKeepsTheFocusOnTheGrid() {
    auto form12 = open();
    test::activate(*form12);
    form12->grid().setActiveCell(1, 2);
    s_->t.messages.answers = {gui::MessageAnswer::No};
    click(*form12, Form12::kSAKUZYO);
    QCOMPARE(s_->t.messages.shown.size(), size_t(1));
    QCOMPARE(s_->t.messages.shown[0].text, QString("人2 花子 を削除しますか？"));
    QCOMPARE(s_->t.messages.shown[0].buttons, gui::MessageButtons::NoYes);
    QCOMPARE(s_->surnames("KA").size(), 5);
    QCOMPARE(QApplication::focusWidget(), &form12->grid());

    click(*form12, Form12::kSAKUZYO);  // はい
    QCOMPARE(s_->surnames("KA"), QStringList({"人1", "人3", "人4", "人5"}));
    QCOMPARE(QApplication::focusWidget(), &form12->grid());
  }

  // While another program holds the store the user may try again or give up; giving up
  // leaves the window unlisted for its caller to go back.
  void aHeldStoreOffersToTryAgain() {
    test::HeldStore held(s_->t.folder.storePath());
    gui::StoredRecordsWindow form12("KA", s_->services, s_->store, *main_);
    form12.show();
    int waits = 0;
    s_->store.setWhileWaiting([&] {
      if (++waits == 3) held.release();  // the other program is done after a moment
    });
    QVERIFY(form12.load());
    QCOMPARE(form12.grid().maxRows(), 5);
    QVERIFY(s_->t.messages.shown.empty());

    test::HeldStore heldLonger(s_->t.folder.storePath());
    s_->store.setWhileWaiting({});
    s_->t.messages.answers = {gui::MessageAnswer::Cancel};
    QVERIFY(!form12.load());
    QCOMPARE(s_->t.messages.shown.size(), size_t(1));
    QCOMPARE(s_->t.messages.shown[0].buttons, gui::MessageButtons::RetryCancel);
  }

  void printHelpQuitAndTheCloseBox() {
    auto form12 = open();
    click(*form12, Form12::kCmdPrint);
    QCOMPARE(s_->t.printer.gridPrints.size(), size_t(1));
    QVERIFY(s_->t.printer.gridPrints[0].header.contains("/l/f2データ一覧印刷/r/f2KA（か）の表"));
    click(*form12, Form12::kHELP);
    QCOMPARE(s_->t.help.topics, std::vector<int>({6}));
    click(*form12, Form12::kCommand3);
    QCOMPARE(s_->t.endProgramCalls, 1);
    main_->hide();
    form12->close();
    QCOMPARE(form12->result(), int(QDialog::Rejected));
    QVERIFY(!form12->picked());
    QVERIFY(main_->isVisible());
  }

  void theListPrintsWithItsHeaderAndAPageNumberOnEveryPage() {
    for (int i = 6; i <= 120; ++i) s_->store.appendRecord("KA", person(QStringLiteral("人%1").arg(i), 1950));
    auto form12 = open();
    QTemporaryDir folder;
    QString path = folder.filePath("list.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    int pages = form12->grid().printOn(printer, form12->printSettings());
    QVERIFY(pages > 1);
    QVERIFY(test::pdfText(path, 1).contains("データ一覧印刷"));
    QVERIFY(test::pdfText(path, 1).contains("KA（か）の表"));
    QVERIFY(test::pdfText(path, 1).contains(QDate::currentDate().toString("yyyy年M月d日")));
    QVERIFY(test::pdfText(path, 1).contains("1ﾍﾟｰｼﾞ"));
    QVERIFY(test::pdfText(path, 2).contains("2ﾍﾟｰｼﾞ"));
  }
};

QTEST_MAIN(TestStoredRecordsWindow)
#include "test_stored_records_window.moc"

// The ranking window over a real store: reached from the store's windows with the
// keyboard's choices, the order of the core's ranking, ordering by a heading, the filter,
// 鑑定 and 鑑定書 of the selected pair, printing, the CSV and the way back to the menu.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "core/ranking/ranking.h"
#include "core/store/data_creation.h"
#include "gui/forms/result_window_designs.h"
#include "gui/platform/program_looks.h"
#include "gui/store/ranking_window.h"
#include "gui/store/store_windows.h"
#include "gui/store/stored_records_window.h"
#include "gui_test_support.h"
#include "resources/texts/messages.h"
#include "store_fixture.h"

using namespace tavi;
using gui::RankingWindow;
using test::child;
using test::click;

namespace {

// A typed person: the surname, sex, year (1962 or 1969) and day given, the rest fixed.
void store(DBase& store, const YearDataFolder& folder, const char* surname, Sex sex, int year, int day,
           std::string_view initial) {
  // The texts follow the entry order. The year is typed as a western year because the era option
  // is 西暦, and the month is always 5.
  EntryTexts t{surname, "花子", std::to_string(year), "5", std::to_string(day), "12", "0", "3", "東京都", "3"};
  EntryOptions o{"西暦", sex, kBloodA, kNotEldest};
  // A failing QCOMPARE here returns only from this helper, so init() carries on and stores the
  // rest.
  QCOMPARE(registerPerson(folder, store, t, o, initial).kind, RegisterOutcome::Kind::Stored);
}

// Reads rows 1 through maxRows of one column, which are the rows the tests compare.
QStringList column(const gui::SpreadGrid& grid, int col) {
  QStringList texts;
  for (int row = 1; row <= grid.maxRows(); ++row) texts << grid.cellText(col, row);
  return texts;
}

}  // namespace

class TestRankingWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StoreTestServices> s_;
  std::unique_ptr<QWidget> main_;
  std::unique_ptr<gui::StoreWindows> storeWindows_;

  // The ranking of 加藤 (KA 1), picked as a user picks: か, then the first row.
  RankingWindow* openRanking() {
    // The first modal window gets か picked, and the second has its Command1 clicked. The two
    // questions the ranking asks get 0 and 1 in order.
    test::ModalScript script;
    script.then(test::pickInitial("か")).then([](QWidget& w) { click(w, gui::StoredRecordsWindow::kCommand1); });
    s_->t.questions.answers = {"0", "1"};
    // Returns null when showRanking fails; otherwise the ranking window is found among the
    // top-level widgets.
    if (!storeWindows_->showRanking()) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* ranking = qobject_cast<RankingWindow*>(w)) return ranking;
    return nullptr;
  }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void init() {
    s_ = std::make_unique<test::StoreTestServices>();
    main_ = std::make_unique<QWidget>();
    s_->services.mainWindow = main_.get();
    s_->t.services.mainWindow = main_.get();
    // The store windows are built over the same services and then set as services.store, so the
    // other windows can reach them.
    storeWindows_ = std::make_unique<gui::StoreWindows>(s_->services, s_->store);
    s_->services.store = storeWindows_.get();
    const YearDataFolder folder = s_->t.folder.yearData();
    // 加藤 is the man being ranked. 木村, the other man, is left out, which leaves four women to rank.
    store(s_->store, folder, "加藤", kMale, 1962, 8, "KA");
    store(s_->store, folder, "木村", kMale, 1969, 9, "KI");  // a man: not ranked against a man
    store(s_->store, folder, "佐藤", kFemale, 1962, 3, "SA");
    store(s_->store, folder, "田中", kFemale, 1969, 14, "TA");
    store(s_->store, folder, "鈴木", kFemale, 1969, 21, "SU");
    store(s_->store, folder, "青木", kFemale, 1962, 27, "A");
  }

  // Ranking windows and result windows are closed and their deletions flushed, so none are found
  // by the next test's search of the top-level widgets.
  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<RankingWindow*>(w)) w->close();
    s_->t.results.CloseResultWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void theWomenAreRankedAsTheCoreRanksThem() {
    RankingWindow* window = openRanking();
    QVERIFY(window);
    // Both questions came from openRanking; none were asked for each person ranked.
    QCOMPARE(s_->t.questions.asked.size(), size_t(2));  // asked once for the whole ranking
    QCOMPARE(window->windowTitle(), QString("相性ランキング"));
    QVERIFY(child<QLabel>(*window, RankingWindow::kSubject)->text().startsWith("加藤 花子 さんと異性全員の相性"));
    QCOMPARE(child<QLabel>(*window, RankingWindow::kCount)->text(), QString("4 人"));

    // Reads the first KA row by its identity and ranks it with the core directly. The names in
    // grid column 3 must follow that same order.
    const auto person =
        std::get<StoredRecord>(*s_->store.readListedRecord("KA", s_->store.DataListSet("KA").identity(0)));
    const Ranking expected = *rankAgainstStore(s_->store, person, {.first = false, .second = true});
    QStringList names;
    for (const RankedPerson& p : expected.persons) names << QString::fromStdString(p.name);
    QCOMPARE(column(window->grid(), 3), names);
    QCOMPARE(column(window->grid(), 5).first(), QString::number(expected.persons.front().compatTotal));
    QCOMPARE(window->focusWidget(), &window->grid());
    // The keyboard goes from the grid to its actions, then to the filter and the order.
    test::activate(*window);
    QCOMPARE(test::tabCycle(*window),
             test::namesOf(RankingWindow::kGrid, RankingWindow::kReadPair, RankingWindow::kReport,
                           RankingWindow::kPrint, RankingWindow::kExport, RankingWindow::kYearFrom,
                           RankingWindow::kYearTo, RankingWindow::kInitial, RankingWindow::kFilter,
                           RankingWindow::kSort, RankingWindow::kReverse, RankingWindow::kHelp, RankingWindow::kClose));
    click(*window, RankingWindow::kHelp);
    QCOMPARE(s_->t.help.topics, std::vector<int>({14}));
  }

  void aHeadingOrdersByItsColumnAndAgainReversesIt() {
    RankingWindow* window = openRanking();
    QVERIFY(window);
    auto* header = window->grid().horizontalHeader();
    emit header->sectionClicked(3);  // 生年月日: the earliest first
    QStringList dates = column(window->grid(), 4);
    QStringList sorted = dates;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(dates, sorted);
    // A second click on the same heading reverses the order and sets both the reverse box and the
    // sort choice to match.
    emit header->sectionClicked(3);
    std::reverse(sorted.begin(), sorted.end());
    QCOMPARE(column(window->grid(), 4), sorted);
    QVERIFY(child<QCheckBox>(*window, RankingWindow::kReverse)->isChecked());
    QCOMPARE(child<QComboBox>(*window, RankingWindow::kSort)->currentText(), QString("生年月日"));
  }

  void theFilterShowsTheYearsAndTheInitialAsked() {
    RankingWindow* window = openRanking();
    QVERIFY(window);
    child<QLineEdit>(*window, RankingWindow::kYearFrom)->setText("1969");
    click(*window, RankingWindow::kFilter);
    // From 1969 onward only 田中 and 鈴木 are left, giving two rows.
    QCOMPARE(window->grid().maxRows(), 2);
    QCOMPARE(child<QLabel>(*window, RankingWindow::kCount)->text(), QString("2 人"));
    auto* initial = child<QComboBox>(*window, RankingWindow::kInitial);
    initial->setCurrentIndex(initial->findText("た TA"));
    click(*window, RankingWindow::kFilter);
    QCOMPARE(column(window->grid(), 3), QStringList{"田中 花子"});

    // A year that is not digits is refused with kRankYearRange, and the grid keeps the one row of
    // the last good filter.
    child<QLineEdit>(*window, RankingWindow::kYearTo)->setText("千九百");
    click(*window, RankingWindow::kFilter);
    QCOMPARE(s_->t.messages.shown.back().text, QString::fromUtf8(messages::kRankYearRange));
    QCOMPARE(window->grid().maxRows(), 1);  // as it was
  }

  void readingReportPrintAndCsvOfTheShownRows() {
    RankingWindow* window = openRanking();
    QVERIFY(window);
    window->grid().setActiveCell(1, 2);
    click(*window, RankingWindow::kReadPair);
    QVERIFY(s_->t.results.window(gui::ResultWindowKind::Summary));
    click(*window, RankingWindow::kReport);
    // reportsFrom records the name of the form that asked for the report.
    QCOMPARE(s_->t.printer.reportsFrom, QStringList{"frmRanking"});
    click(*window, RankingWindow::kPrint);
    QCOMPARE(s_->t.printer.gridPrints.size(), size_t(1));
    QVERIFY(s_->t.printer.gridPrints[0].header.contains("/l/f2相性ランキング印刷/r/f2加藤 花子"));

    QTemporaryDir folder;
    const QString csv = folder.filePath("ranking.csv");
    // The file dialog's answer is scripted to the temporary path, so the export writes there.
    s_->t.files.answers = {gui::ChosenFile{csv, 0}};
    click(*window, RankingWindow::kExport);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));  // UTF-8 with its byte order mark
    const QString text = QString::fromUtf8(bytes.mid(3));
    QVERIFY(text.startsWith(QStringLiteral("頭文字,行番号,氏名,")));
    // One heading line plus the four ranked women, each line ending in CRLF.
    QCOMPARE(text.count("\r\n"), 1 + 4);
  }

  void aPersonChangedSinceTheRankingIsSaidAndClosingShowsTheMenu() {
    RankingWindow* window = openRanking();
    QVERIFY(window);
    main_->hide();
    // The four women's tables are emptied behind the window. Reading a pair then reports
    // kRankedRecordGone and opens no summary.
    test::rawQuery(s_->t.folder.storePath(), "DELETE FROM \"SA\"");
    test::rawQuery(s_->t.folder.storePath(), "DELETE FROM \"TA\"");
    test::rawQuery(s_->t.folder.storePath(), "DELETE FROM \"SU\"");
    test::rawQuery(s_->t.folder.storePath(), "DELETE FROM \"A\"");
    click(*window, RankingWindow::kReadPair);
    QCOMPARE(s_->t.messages.shown.back().text, QString::fromUtf8(messages::kRankedRecordGone));
    QVERIFY(!s_->t.results.window(gui::ResultWindowKind::Summary));
    // The menu was hidden before this, so its being visible shows that closing brought it back.
    click(*window, RankingWindow::kClose);
    QVERIFY(main_->isVisible());
  }
};

QTEST_MAIN(TestRankingWindow)
#include "test_ranking_window.moc"

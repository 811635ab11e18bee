/*
 * Checks the main window's caption and menu captions, which commands are enabled with and without
 * a store, the clearing of the reading state at construction, the help, print and quit commands as
 * the test services record them, and the start-up splash. Every test gets fresh TestServices from
 * init, so a counter or state changed in one test starts over in the next. A store whose commands
 * do nothing is enough to enable the store's menu items.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

#include "gui/forms/store_commands.h"
#include "gui/platform/program_looks.h"
#include "gui/shell/main_window.h"
#include "gui/shell/start_up.h"
#include "gui_test_support.h"

using namespace tavi;
using gui::MainWindow;
using test::action;

namespace {

// Separators become "-" so a whole menu compares as one list of strings.
QStringList captionsOf(const QList<QAction*>& actions) {
  QStringList list;
  for (QAction* a : actions) list << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return list;
}

// Every store command is empty; only the presence of a store matters to the enabled checks.
class NoStore final : public gui::StoreCommands {
  std::optional<PersonEntry> DataFileInput1() override { return std::nullopt; }
  std::optional<PersonEntry> DataFileInput2() override { return std::nullopt; }
  void showDataCreation() override {}
  bool showRanking() override { return false; }
  void backUpStore() override {}
  void restoreStore() override {}
  void exportCsv() override {}
  void importCsv() override {}
};

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TestServices> t_;

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }
  void init() { t_ = std::make_unique<test::TestServices>(); }

  void captionAndMenus() {
    MainWindow form11(t_->services);
    QCOMPARE(form11.objectName(), QString("Form11"));
    QCOMPARE(form11.windowTitle(), QString("「ルミナート」Ver5"));
    QCOMPARE(captionsOf(form11.menuBar()->actions()),
             QStringList({"ルミノート鑑定(&A)", "ﾃﾞｰﾀ作成(&D)", "鑑定の手順ヘルプ（&H)", "終了(&Q)", "印刷(&P)",
                          "製品説明(&S)"}));
    auto* file = test::menu(form11, MainWindow::kMenuFile);
    QCOMPARE(captionsOf(file->actions()),
             QStringList({"データをファイルに書く（&N）", "データをファイルに書かない(&M)", "-",
                          "データをファイルから入力(&O)", "相性ランキング(&A)", "-", "バックアップ(&B)...",
                          "バックアップから復元(&R)...", "CSVファイルに書き出す(&E)...",
                          "CSVファイルから読み込む(&I)...", "-", "終了(&Q)"}));
    // These commands are enabled with no store set.
    for (const MainWindow::Item* item :
         {&MainWindow::kMenuNew, &MainWindow::kMenuNewNoFile, &MainWindow::kMenuQuit, &MainWindow::kHelp,
          &MainWindow::kOwari, &MainWindow::kPrint, &MainWindow::kSeihin})
      QVERIFY2(action(form11, *item)->isEnabled(), qPrintable(test::nameOf(*item)));
    // Without the store's windows their commands wait.
    NoStore store;
    // The store is set after form11 is built. form11 keeps its store items disabled while
    // withStore has them enabled, so the enabled state is fixed when the window is constructed.
    t_->services.store = &store;
    MainWindow withStore(t_->services);
    for (const MainWindow::Item* item : MainWindow::kStoreItems) {
      QVERIFY2(!action(form11, *item)->isEnabled(), qPrintable(test::nameOf(*item)));
      QVERIFY2(action(withStore, *item)->isEnabled(), qPrintable(test::nameOf(*item)));
    }
  }

  void loadingResetsTheReadingState() {
    // Set before the window is built: its construction clears person1 and the write flag, but
    // leaves returnToMenu at 1.
    t_->state.person1.birthYear = 1962;
    t_->state.writeFlag = 1;
    t_->state.returnToMenu = 1;
    MainWindow form11(t_->services);
    QCOMPARE(t_->state.person1.birthYear, 0);
    QCOMPARE(t_->state.writeFlag, 0);
    QCOMPARE(t_->state.returnToMenu, 1);
  }

  void helpPrintAndQuitCommands() {
    MainWindow form11(t_->services);
    form11.show();
    action(form11, MainWindow::kHelp)->trigger();
    action(form11, MainWindow::kSeihin)->trigger();
    // The help command opens topic 2 and the product description opens topic 10, in the order they
    // were triggered.
    QCOMPARE(t_->help.topics, std::vector<int>({2, 10}));
    action(form11, MainWindow::kPrint)->trigger();
    QCOMPARE(t_->printer.calls.size(), size_t(1));
    // The print request names the window by its object name.
    QCOMPARE(t_->printer.calls[0].window, QString("Form11"));
    action(form11, MainWindow::kMenuQuit)->trigger();
    action(form11, MainWindow::kOwari)->trigger();
    form11.close();
    // The two quit commands and the close of the window each end the program once, which makes
    // three calls.
    QCOMPARE(t_->endProgramCalls, 3);
  }

  void startUpShowsTheMenuDisabledBehindTheCentredSplash() {
    MainWindow form11(t_->services);
    bool checked = false;
    QImage disabledPicture;
    // showBehindSplash keeps the event loop running while the splash is up, so this timer fires
    // during that call. checked then proves the checks inside actually ran.
    QTimer::singleShot(150, [&] {
      QWidget* splash = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmSplash" && w->isVisible()) splash = w;
      QVERIFY(splash);
      QVERIFY(form11.isVisible());
      QVERIFY(!form11.isEnabled());
      QCOMPARE(splash->geometry().center(), splash->screen()->geometry().center());
      // The splash has a fixed size and is centred on the screen it sits on.
      QCOMPARE(splash->size(), QSize(639, 351));
      QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
      QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);  // a click on the menu cannot cover it
      // The menu picture is taken while the window is disabled. It is compared with the enabled
      // picture afterwards, which shows the disabled state is not drawn greyed.
      disabledPicture = test::child<QWidget>(form11, MainWindow::kImage1)->grab().toImage();
      checked = true;
    });
    gui::showBehindSplash(form11, 0.4f);
    QVERIFY(checked);
    QCOMPARE(test::child<QWidget>(form11, MainWindow::kImage1)->grab().toImage(), disabledPicture);  // not washed out
    QVERIFY(form11.isEnabled());
    // Once the call returns, no splash is left among the top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(w->objectName() != "frmSplash");
  }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"

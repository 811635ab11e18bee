#include <QAccessible>
#include <QDir>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gui/platform/grid_print_job.h"
#include "gui/platform/job_progress.h"
#include "gui/platform/spread_grid.h"
#include "gui_test_support.h"

using namespace tavi;

class TestGridPrintJob : public QObject {
  Q_OBJECT

  // A window whose grid prints over enough pages for the progress window to show.
  struct ListWindow {
    static constexpr int kRows = 10000;
    ListWindow() {
      window.setWindowTitle("一覧");
      grid = new gui::SpreadGrid(&window);
      grid->setMaxCols(2);
      grid->setMaxRows(kRows);
      for (int r = 1; r <= kRows; ++r) {
        grid->setRow(r);
        grid->setCol(1);
        grid->setText(QStringLiteral("行%1").arg(r));
      }
      window.show();
    }
    QWidget window;
    gui::SpreadGrid* grid;
  };

  gui::GridPrintSettings settings() {
    gui::GridPrintSettings s;
    s.abortMessage = "ｷｬﾝｾﾙ";
    s.footer = "/c/pﾍﾟｰｼﾞ/n";
    return s;
  }

 private slots:
  void init() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is installed here");
  }

  void aWholeJobIsSavedUnderItsName() {
    QTemporaryDir documents;
    ListWindow list;
    test::ScriptedMessages messages;
    gui::printGridJob(*list.grid, settings(), messages, documents.path());
    QCOMPARE(messages.shown.size(), size_t(1));
    QCOMPARE(messages.shown[0].icon, gui::MessageIcon::Information);
    const QStringList files = QDir(documents.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files[0].startsWith("一覧 ") && files[0].endsWith(".pdf"), qPrintable(files[0]));
    QVERIFY(test::pdfPageCount(documents.filePath(files[0])) > 3);
  }

  // A long job moves its label and bar on at every tenth and at the end: a screen reader
  // hears it about ten times, whatever the number of pages.
  void progressIsToldAtEveryTenthAndAtTheEnd_data() {
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("told");
    QTest::newRow("378 pages") << 378 << 11;
    QTest::newRow("5 pages") << 5 << 5;
    QTest::newRow("1 page") << 1 << 1;
    QTest::newRow("10 pages") << 10 << 10;
  }

  void progressIsToldAtEveryTenthAndAtTheEnd() {
    QFETCH(int, total);
    QFETCH(int, told);
    gui::ProgressSteps steps;
    QList<int> due;
    for (int done = 1; done <= total; ++done)
      if (steps.due(done, total)) due << done;
    QCOMPARE(due.size(), told);
    QCOMPARE(due.first(), 1);
    QCOMPARE(due.last(), total);
  }

  // The progress window is titled by the caption without its padding, wide enough to show
  // it, and its bar is named.
  void theProgressWindowIsTitledWholeAndItsBarNamed() {
    QTemporaryDir documents;
    ListWindow list;
    list.window.setWindowTitle("ファイルからデータを　　　　　　入力");
    test::ScriptedMessages messages;
    QString title, barName;
    int width = 0, titleWidth = 0, moves = 0;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      auto* progress = list.window.findChild<QProgressDialog*>();
      if (!progress || !title.isEmpty()) return;
      title = progress->windowTitle();
      width = progress->minimumWidth();
      titleWidth = progress->fontMetrics().horizontalAdvance(title);
      auto* bar = progress->findChild<QProgressBar*>();
      barName = QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name);
      QObject::connect(bar, &QProgressBar::valueChanged, [&moves] { ++moves; });
    });
    watcher.start(0);
    gui::printGridJob(*list.grid, settings(), messages, documents.path());
    QCOMPARE(title, QString("ファイルからデータを入力"));
    QVERIFY(width > titleWidth);
    QCOMPARE(barName, QString("印刷の進み具合"));
    QVERIFY2(moves <= 11, qPrintable(QString::number(moves)));
    const QStringList files = QDir(documents.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files[0].startsWith("ファイルからデータを入力 2"), qPrintable(files[0]));
  }

  // The progress window's cancel, pressed once a page is done. The window shows only after
  // a moment, which a fast machine may not reach before the job ends: the press does not
  // wait for it to be shown.
  void aCancelledJobLeavesNoFileAndSaysSo() {
    QTemporaryDir documents;
    ListWindow list;
    test::ScriptedMessages messages;
    int pagesSeen = 0, pagesMade = 0;
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [&] {
      auto* progress = list.window.findChild<QProgressDialog*>();
      if (!progress || progress->value() < 1 || pagesSeen) return;
      pagesSeen = progress->value();
      QCOMPARE(progress->labelText(),
               QString("印刷しています（%1 / %2 ページ）").arg(pagesSeen + 1).arg(progress->maximum()));
      QCOMPARE(progress->findChild<QPushButton*>()->text(), QString("ｷｬﾝｾﾙ"));
      pagesMade = progress->maximum();
      progress->cancel();
    });
    presser.start(0);
    gui::printGridJob(*list.grid, settings(), messages, documents.path());
    QVERIFY2(pagesSeen > 0 && pagesSeen < pagesMade, qPrintable(QString("%1 of %2").arg(pagesSeen).arg(pagesMade)));
    QCOMPARE(messages.shown.size(), size_t(1));
    QCOMPARE(messages.shown[0].text, QString("印刷を中止しました。"));
    QCOMPARE(QDir(documents.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!list.window.findChild<QProgressDialog*>());
  }
};

QTEST_MAIN(TestGridPrintJob)
#include "test_grid_print_job.moc"

/*
 * Tests printing a window to a page, naming and saving PDFs, and saving a report. paintWindowPage
 * draws a window into a PDF printer and leaves out the widgets it is given; pdfFileName builds a
 * file name from a caption and a time. QtWindowPrinter saves a PDF to a documents folder when no
 * default printer exists, saves reports through a path chooser, and reports results through
 * scripted messages that the tests read back. The PDFs are checked through the test support's
 * text, page-count and image-count helpers.
 */
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "file_size_limit.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/program_looks.h"
#include "gui/platform/window_printer.h"
#include "gui_test_support.h"
#include "sample_readings.h"

using namespace tavi;

class TestWindowPrinter : public QObject {
  Q_OBJECT

  // A window with a Japanese label, a picture and two buttons, the second one hidden.
  struct Window {
    Window()
        : label(new QLabel("彼が彼女に対して感じていること", &widget)),
          picture(new gui::PictureBox(&widget)),
          first(new QPushButton("この印刷", &widget)),
          second(new QPushButton("メニューへ戻る", &widget)) {
      widget.setObjectName("Form7");
      widget.setWindowTitle("文章化");
      widget.setFixedSize(400, 200);
      label->setGeometry(20, 100, 360, 30);
      picture->setGeometry(300, 130, 60, 60);
      picture->setPicture("images/faces/rigaLough.svg");
      first->setGeometry(20, 20, 100, 40);
      second->setGeometry(150, 20, 120, 40);
      widget.show();
      // The second button is hidden only after the window is shown; the first test expects both
      // buttons visible after printing, so excluded widgets are shown again even if they were
      // hidden before.
      second->hide();
    }
    QWidget widget;
    QLabel* label;
    gui::PictureBox* picture;
    QPushButton* first;
    QPushButton* second;
  };

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void textsStayTextPicturesStayShapesAndTheButtonsAreLeftOutOfTheOnePage() {
    QTemporaryDir folder;
    QString path = folder.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    Window w;
    // Margins of 3 mm on three sides fall below the minimum and come back as 10 mm, while the 30
    // mm right margin is kept.
    printer.setPageMargins(QMarginsF(3, 3, 30, 3), QPageLayout::Millimeter);
    // Both buttons are left out of the page: the label's text must be extractable, and neither
    // button's caption may appear.
    QVERIFY(gui::paintWindowPage(printer, w.widget, {w.first, w.second}));
    QCOMPARE(test::pdfPageCount(path), 1);
    // At least 10 mm from the paper's edges, a wider margin kept.
    QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(10, 10, 30, 10));
    QString text = test::pdfText(path);
    QVERIFY2(text.contains("彼が彼女に対して感じていること"), qPrintable(text));
    QVERIFY(!text.contains("この印刷"));
    QVERIFY(!text.contains("メニューへ戻る"));
    QCOMPARE(test::pdfImageCount(path), 0);  // nothing photographed from the screen
    QVERIFY(w.first->isVisible());
    QVERIFY(w.second->isVisible());  // also the one hidden before
  }

  void thePdfIsNamedByCaptionAndTime_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    // The name is the caption, a space, the time as year-month-day hour.minute.second, and .pdf.
    QTest::newRow("caption") << "文章化"
                             << "文章化 2026-12-13 10.45.12.pdf";
    QTest::newRow("brackets kept") << "「ルミナート」詳細鑑定（数値化）"
                                   << "「ルミナート」詳細鑑定（数値化） 2026-12-13 10.45.12.pdf";
    // Slashes and the colon become underscores, so the caption cannot form a path, while the dots
    // stay.
    QTest::newRow("no path") << "../a/b:c"
                             << ".._a_b_c 2026-12-13 10.45.12.pdf";
    // The run of ideographic spaces inside the caption is dropped.
    QTest::newRow("no padding") << "ファイルからデータを　　　　　　入力"
                                << "ファイルからデータを入力 2026-12-13 10.45.12.pdf";
  }

  void thePdfIsNamedByCaptionAndTime() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(gui::pdfFileName(caption, QDateTime(QDate(2026, 12, 13), QTime(10, 45, 12))), name);
  }

  void withoutAPrinterThePageIsSavedAsPdfAndTheUserIsTold() {
    // The test runs only where no default printer exists, since only then does PrintWindow save a
    // PDF instead.
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is installed here");
    QTemporaryDir documents;
    test::ScriptedMessages messages;
    // The 書類 folder is not created here; the PDF must still end up inside it, so the printer
    // creates the folder.
    gui::QtWindowPrinter printer(messages, documents.filePath("書類"));
    Window w;
    printer.PrintWindow(w.widget, {w.first});
    QCOMPARE(messages.shown.size(), size_t(1));
    QCOMPARE(messages.shown[0].icon, gui::MessageIcon::Information);
    // The message's second line is the saved file's path, which starts with the folder, the
    // caption and a space.
    QString path = messages.shown[0].text.section('\n', 1);
    QVERIFY2(path.startsWith(documents.filePath("書類") + "/文章化 "), qPrintable(path));
    QVERIFY(test::pdfText(path).contains("彼が彼女に対して感じていること"));
    QVERIFY(w.first->isVisible());
  }

  void aPdfTheDiskCannotHoldIsNeverCalledSavedAndLeavesNothing() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is installed here");
    QTemporaryDir documents;
    const QString pdfFolder = documents.filePath("書類"), report = documents.filePath("鑑定書.pdf");
    QDir().mkpath(pdfFolder);
    QFile old(report);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    test::ScriptedMessages messages;
    // The chooser always answers with the existing report file, so SaveReport tries to overwrite
    // it.
    gui::QtWindowPrinter printer(messages, pdfFolder, [&](QWidget&, const QString&) { return report; });
    Window w;
    QWidget window;
    {
      // Both the window PDF and the report are written while the file size limit of 1024 is in
      // force, so neither can be written in full.
      test::FileSizeLimit full(1024);
      printer.PrintWindow(w.widget, {w.first});
      printer.SaveReport(window, test::sampleReading());
    }
    QCOMPARE(messages.shown.size(), size_t(2));
    QVERIFY(messages.shown[0].text.startsWith("プリンターが見つからず、PDFファイルも保存できませんでした。"));
    QVERIFY(messages.shown[1].text.startsWith("鑑定書を保存できませんでした。"));
    for (const auto& shown : messages.shown) {
      QCOMPARE(shown.icon, gui::MessageIcon::Exclamation);
      QVERIFY2(shown.text.contains("ディスクに空きがない"), qPrintable(shown.text));
    }
    // A failed write leaves no partial PDF in the folder, and the earlier report keeps its three
    // bytes.
    QCOMPARE(QDir(pdfFolder).entryList(QDir::Files), QStringList());
    QFile kept(report);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
  }

  void theReportIsSavedWhereTheUserSaysWithItsNameProposedInTheDocumentsFolder() {
    QTemporaryDir documents;
    test::ScriptedMessages messages;
    QStringList proposed;
    QString answer;
    // The chooser records each proposed path and returns the current answer.
    gui::QtWindowPrinter printer(messages, documents.filePath("書類"), [&](QWidget&, const QString& path) {
      proposed << path;
      return answer;
    });
    const Reading reading = test::sampleReading();
    QWidget window;
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // The proposed name joins 鑑定書, the reading's two names and today's date, inside the PDF
    // folder.
    const QString expected = documents.filePath("書類/鑑定書 山田 太郎・鈴木 花子 " + today + ".pdf");

    printer.SaveReport(window, reading);  // cancelled: nothing written
    QCOMPARE(proposed, QStringList{expected});
    QVERIFY(!QFile::exists(expected));

    // A chosen path outside the PDF folder is used as given, and a successful save shows no
    // message.
    answer = documents.filePath("選んだ名前.pdf");
    printer.SaveReport(window, reading);
    QVERIFY(test::pdfText(answer).contains("山田 太郎・鈴木 花子"));
    QVERIFY(messages.shown.empty());

    // A path inside a folder that does not exist cannot be written and gives one warning.
    answer = documents.filePath("no folder/鑑定書.pdf");
    printer.SaveReport(window, reading);
    QCOMPARE(messages.shown.size(), size_t(1));
    QCOMPARE(messages.shown[0].icon, gui::MessageIcon::Exclamation);
    QVERIFY(messages.shown[0].text.startsWith("鑑定書を保存できませんでした。"));
  }
};

QTEST_MAIN(TestWindowPrinter)
#include "test_window_printer.moc"

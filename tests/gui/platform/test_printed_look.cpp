/*
 * Tests how result windows look when printed. A PrintedLook held for a scope turns off a text
 * box's scroll bar and shrinks the font of a text that does not fit until its end shows, then
 * restores both when it goes. paintWindowPage puts the whole long text on the page, and printouts
 * show no focus frame or highlighted cell. Each test opens a window from a fresh
 * ResultWindowsFixture holding a long-text reading. printout() prints to a PDF and draws its first
 * page back, so two printouts can be compared pixel by pixel.
 */
#include "gui/platform/printed_look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <memory>

#include "gui/platform/program_looks.h"
#include "gui/platform/spread_grid.h"
#include "gui/platform/window_printer.h"
#include "gui/results/compatibility_window.h"
#include "gui/results/detailed_window.h"
#include "gui/results/summary_window.h"
#include "gui/results/text_window.h"
#include "gui_test_support.h"
#include "sample_readings.h"

using namespace tavi;
using test::child;
using test::nameOf;
using test::withoutBlanks;

namespace {

// Every button in the window, as both printing tests hand them to paintWindowPage.
QList<QWidget*> buttonsOf(const QWidget& window) {
  QList<QWidget*> buttons;
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) buttons << b;
  return buttons;
}

// The window printed to a PDF, its only page drawn back as a picture.
QImage printout(QWidget& window, const QTemporaryDir& folder, const QString& name) {
  const QString path = folder.filePath(name + QStringLiteral(".pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  // A failed print gives a null image, which the focus test checks with isNull.
  if (!gui::paintWindowPage(printer, window, buttonsOf(window))) return {};
  return test::pdfPageImage(path, 1, 60);
}

bool endOfTextShows(QPlainTextEdit& box) {
  QTextCursor end(box.document());
  end.movePosition(QTextCursor::End);
  // The end of the text shows only if the bottom-left of the caret rectangle at the document's end
  // lies in the viewport.
  return box.viewport()->rect().contains(box.cursorRect(end).bottomLeft());
}

}  // namespace

class TestPrintedLook : public QObject {
  Q_OBJECT

  std::unique_ptr<test::ResultWindowsFixture> f_;

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }
  // A new fixture for each test, dropped in cleanup, so no window's focus or fonts carry over from
  // one test to the next.
  void init() {
    f_ = std::make_unique<test::ResultWindowsFixture>();
    f_->reading = test::longTextReading();
  }
  void cleanup() { f_.reset(); }

  void aTextBoxShowsItsWholeTextWithoutScrollBarsAndIsAsBeforeAfterwards() {
    QWidget* form7 = f_->open(gui::ResultWindowKind::Text);
    QApplication::processEvents();
    auto* text2 = child<QPlainTextEdit>(*form7, gui::TextWindow::kText2);
    QVERIFY(!endOfTextShows(*text2));  // the long text does not fit the box
    const QFont font = text2->font();
    auto* text1 = child<QPlainTextEdit>(*form7, gui::TextWindow::kText1);
    const QFont headingFont = text1->font();
    {
      gui::PrintedLook printed(*form7, {});
      QCOMPARE(text2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
      QVERIFY(endOfTextShows(*text2));
      QVERIFY(text2->font().pixelSize() < font.pixelSize());
      // Only a text that overflows is shrunk.
      QCOMPARE(text1->font(), headingFont);  // a text that fits keeps its size
    }
    QCOMPARE(text2->font(), font);
    QCOMPARE(text2->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(!endOfTextShows(*text2));
  }

  void theLongTextWindowPrintsItsWholeTextOnThePage() {
    QWidget* form7 = f_->open(gui::ResultWindowKind::Text);
    QTemporaryDir folder;
    const QString path = folder.filePath("form7.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(gui::paintWindowPage(printer, *form7, buttonsOf(*form7)));
    const QString body = child<QPlainTextEdit>(*form7, gui::TextWindow::kText2)->toPlainText();
    // Pins the body as the long text, so the check below covers a text that overflows its box.
    QCOMPARE(body.size(), 461);
    // Blanks are removed on both sides, so line breaks and spaces the PDF adds do not matter.
    const QString text = withoutBlanks(test::pdfText(path));
    QVERIFY2(text.contains(withoutBlanks(body)), qPrintable(text));
    QVERIFY(text.contains(QString::fromUtf8(test::kLongTextEnd)));
  }

  void noFocusFrameAndNoHighlightedCellInAPrintout_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("focused");
    QTest::newRow("summary, focus in the liking number")
        << int(gui::ResultWindowKind::Summary) << nameOf(gui::SummaryWindow::kText9);
    QTest::newRow("summary, focus in a name")
        << int(gui::ResultWindowKind::Summary) << nameOf(gui::SummaryWindow::kText23);
    QTest::newRow("detailed grid, current cell")
        << int(gui::ResultWindowKind::Detailed) << nameOf(gui::DetailedWindow::kGrid);
    QTest::newRow("compatibility grid, current cell")
        << int(gui::ResultWindowKind::Compatibility) << nameOf(gui::CompatibilityWindow::kGrid);
    QTest::newRow("text window, focus in a text")
        << int(gui::ResultWindowKind::Text) << nameOf(gui::TextWindow::kText4);
  }

  void noFocusFrameAndNoHighlightedCellInAPrintout() {
    QFETCH(int, kind);
    QFETCH(QString, focused);
    QWidget* window = f_->open(gui::ResultWindowKind(kind));
    test::activate(*window);
    QTemporaryDir folder;
    // Nothing focused or selected: how the printout is to look.
    if (QWidget* focus = window->focusWidget()) focus->clearFocus();
    for (auto* grid : window->findChildren<gui::SpreadGrid*>()) grid->clearSelection();
    const QImage plain = printout(*window, folder, "plain");
    QVERIFY(!plain.isNull());

    auto* widget = window->findChild<QWidget*>(focused);
    widget->setFocus(Qt::TabFocusReason);
    // A current cell that the grid would otherwise draw highlighted.
    if (auto* grid = qobject_cast<gui::SpreadGrid*>(widget)) grid->setActiveCell(2, 3);
    QVERIFY(widget->hasFocus());
    // With focus and a current cell, the printout must match the plain one pixel for pixel.
    QCOMPARE(printout(*window, folder, "focused"), plain);
    QVERIFY(widget->hasFocus());  // given back after the printout
    // The grid's selection is given back after printing, as the focus is.
    if (auto* grid = qobject_cast<gui::SpreadGrid*>(widget)) QVERIFY(grid->selectionModel()->hasSelection());
  }
};

QTEST_MAIN(TestPrintedLook)
#include "test_printed_look.moc"

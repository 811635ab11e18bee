#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include "gui/platform/help_viewer.h"
#include "gui/platform/program_looks.h"
#include "gui/platform/resources.h"

using namespace tavi;

namespace {

// Where the anchor of a topic lies in the laid-out document, or -1.
int anchorTop(QTextBrowser& browser, int16_t topic) {
  QTextDocument* document = browser.document();
  const QString anchor = gui::HelpViewer::topicAnchor(topic);
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    bool found = block.charFormat().anchorNames().contains(anchor);  // an empty anchor names its block
    for (auto it = block.begin(); !found && !it.atEnd(); ++it)
      found = it.fragment().charFormat().anchorNames().contains(anchor);
    if (found) return static_cast<int>(document->documentLayout()->blockBoundingRect(block).top());
  }
  return -1;
}

}  // namespace

class TestHelpViewer : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void theDocumentHoldsEveryTopic() {
    QFile document(gui::resourcePath("help/tavi_help.html"));
    QVERIFY(document.open(QIODevice::ReadOnly));
    QString html = QString::fromUtf8(document.readAll());
    for (int topic : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
      QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(gui::HelpViewer::topicAnchor(topic))),
               qPrintable(QString::number(topic)));
  }

  void opensBesideTheProgramAtTheTopic() {
    gui::HelpViewer viewer;
    viewer.ShowHelpTopic(2);
    QVERIFY(viewer.isVisible());
    QVERIFY(viewer.isWindow());
    QVERIFY(!viewer.parentWidget());
    QCOMPARE(viewer.windowModality(), Qt::NonModal);
    QCOMPARE(viewer.windowTitle(), QString("「ルミナート」ヘルプ"));
    // First opened on the screen and no larger than it (offscreen, no window shown before it
    // tells the frame, which then reaches 2 pixels further).
    const QRect area = viewer.screen()->availableGeometry();
    QVERIFY(area.contains(viewer.geometry().center()));
    QVERIFY(viewer.width() <= area.width() && viewer.height() <= area.height());
    auto* text = viewer.findChild<QTextBrowser*>();
    QVERIFY(!text->toPlainText().isEmpty());
    for (int16_t topic : {12, 2, 8, 13, 14}) {
      viewer.ShowHelpTopic(topic);
      int top = anchorTop(*text, topic);
      QVERIFY(top >= 0);
      // At the top of the viewer: the last topic as well, with nothing of the one before above it.
      QVERIFY2(qAbs(text->verticalScrollBar()->value() - top) <= 2,
               qPrintable(QStringLiteral("%1: %2 %3 max %4")
                              .arg(topic)
                              .arg(text->verticalScrollBar()->value())
                              .arg(top)
                              .arg(text->verticalScrollBar()->maximum())));
    }
    QVERIFY(!text->toPlainText().contains("&"));  // access keys as the menus show them, "(A)"
    QTest::keyClick(text, Qt::Key_Escape);        // closes the help, as its close box does
    QVERIFY(!viewer.isVisible());
  }

  // The headings beside the document: choosing one brings it to the top with the caret and
  // the focus there, and the caret then moves by line with the keys.
  void theHeadingsLeadIntoTheDocument() {
    gui::HelpViewer viewer;
    viewer.ShowHelpTopic(2);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const QStringList headings = viewer.headings();
    QVERIFY(headings.contains("鑑定の手順"));
    QVERIFY(headings.contains("一覧の見方"));  // a part of a section too
    QVERIFY(!headings.contains("「ルミナート」ヘルプ"));
    auto* text = viewer.findChild<QTextBrowser*>();
    // Opened at a topic: reading starts there; the list, without the focus, says no row is
    // focused, and comes back on the topic's heading.
    QVERIFY(text->hasFocus());
    QCOMPARE(text->textCursor().block().text().trimmed(), QString("鑑定の手順"));
    auto* list = viewer.findChild<QListWidget*>();
    QCOMPARE(list->currentRow(), -1);
    list->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(list->currentItem()->text().trimmed(), QString("鑑定の手順"));
    viewer.goToHeading(int(headings.indexOf("データ作成")));
    QVERIFY(text->hasFocus());
    QCOMPARE(text->textCursor().block().text().trimmed(), QString("データ作成"));
    const int top = anchorTop(*text, 7);
    QVERIFY2(qAbs(text->verticalScrollBar()->value() - top) <= 40, qPrintable(QString::number(top)));
    const int line = text->textCursor().blockNumber();
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(text->textCursor().blockNumber() > line);
  }
};

QTEST_MAIN(TestHelpViewer)
#include "test_help_viewer.moc"

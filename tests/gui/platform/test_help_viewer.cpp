#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "gui/platform/help_viewer.h"
#include "gui/platform/program_looks.h"
#include "gui/platform/resources.h"

using namespace tavi;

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
    auto* text = viewer.findChild<QTextBrowser*>();
    QVERIFY(!text->toPlainText().isEmpty());
    int atTopic2 = text->verticalScrollBar()->value();
    viewer.ShowHelpTopic(12);
    QVERIFY(text->verticalScrollBar()->value() > atTopic2);
  }
};

QTEST_MAIN(TestHelpViewer)
#include "test_help_viewer.moc"

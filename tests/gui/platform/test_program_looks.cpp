/*
 * Checks that installing the program's looks on the application makes Qt's standard button texts
 * Japanese, fixes the font, size, style and window icon whatever the locale, and stops the program
 * quitting when its last window closes.
 */
#include <QApplication>
#include <QStyle>
#include <QTest>

#include "gui/platform/program_looks.h"

class TestProgramLooks : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tavi::gui::installProgramLooks(*qApp); }

  void standardButtonsSpeakJapanese() {
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("キャンセル"));
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "&Yes").startsWith("はい"));
  }

  void theSameLooksWhateverTheLocale() {
    QCOMPARE(QApplication::font().family(), QString("IPAPGothic"));
    QCOMPARE(QApplication::font().pixelSize(), 12);
    QCOMPARE(QApplication::style()->name(), QString("fusion"));
    QVERIFY(!QApplication::windowIcon().isNull());
  }

  void onlyTheMainWindowEndsTheProgram() { QVERIFY(!QApplication::quitOnLastWindowClosed()); }
};

QTEST_MAIN(TestProgramLooks)
#include "test_program_looks.moc"

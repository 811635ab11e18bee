/*
 * Tests windowsFont. It maps each of the four Windows Japanese face names to the installed IPA
 * family, and turns point sizes into pixel sizes at 96 dpi, rounding to the nearest pixel, with
 * optional bold and italic.
 */
#include <QFontInfo>
#include <QTest>

#include "gui/platform/fonts.h"

using namespace tavi::gui;

class TestFonts : public QObject {
  Q_OBJECT

 private slots:
  void windowsFacesUseTheInstalledIpaFonts_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::newRow("明朝") << "ＭＳ 明朝"
                          << "IPAMincho";
    QTest::newRow("P明朝") << "ＭＳ Ｐ明朝"
                           << "IPAPMincho";
    QTest::newRow("ゴシック") << "ＭＳ ゴシック"
                              << "IPAGothic";
    QTest::newRow("Pゴシック") << "ＭＳ Ｐゴシック"
                               << "IPAPGothic";
  }

  void windowsFacesUseTheInstalledIpaFonts() {
    QFETCH(QString, face);
    QFETCH(QString, family);
    QFont font = windowsFont(face.toStdString(), 9);
    QCOMPARE(font.family(), family);
    // exactMatch shows the family was found installed, not replaced by a fallback font.
    QVERIFY(QFontInfo(font).exactMatch());
  }

  void pointsBecomePixelsAt96Dpi() {
    // Pixels are points × 96 / 72: 9 pt gives 12 px, 14.25 pt gives 19, 15.75 pt gives 21, and 18
    // pt gives 24.
    QCOMPARE(windowsFont(kMincho, 9).pixelSize(), 12);
    QCOMPARE(windowsFont(kGothic, 14.25).pixelSize(), 19);
    QCOMPARE(windowsFont(kPMincho, 15.75).pixelSize(), 21);
    QFont title = windowsFont(kMincho, 18, true, true);
    QCOMPARE(title.pixelSize(), 24);
    QVERIFY(title.bold() && title.italic());
  }
};

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"

/*
 * Checks the summary result window. The liking band chooses the liking text and both face
 * pictures; each aspect score picks a phrase. The names stay readable from their first character
 * when focused and when printed. The tests also cover which buttons are hidden in the printout,
 * where the report button sits and what it does, the details and help buttons, and closing back to
 * the menu. Helpers in the anonymous namespace read a box as either a line edit or a plain text
 * edit, and reduce a picture to its file's base name. Each test gets a fresh fixture from init,
 * and cleanup drops it.
 */
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/platform/fixed_text.h"
#include "core/results/liking_texts.h"
#include "core/settings/window_placement.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/program_looks.h"
#include "gui/platform/window_printer.h"
#include "gui/results/summary_window.h"
#include "gui_test_support.h"

using namespace tavi;
using Form17 = gui::SummaryWindow;
using test::child;
using test::click;

namespace {

// Tries the control as a QLineEdit, then as a QPlainTextEdit. If neither lookup finds it, a marker
// naming the control is returned, so a failed comparison prints what was missing instead of
// dereferencing a null pointer.
template <class Box>
QString boxText(const QWidget& window, const gui::Control<Box>& box) {
  if (auto* line = child<QLineEdit>(window, box)) return line->text();
  if (auto* plain = child<QPlainTextEdit>(window, box)) return plain->toPlainText();
  return QStringLiteral("(no box %1)").arg(test::nameOf(box));
}

// The texts of one side's aspect rows, top to bottom.
QStringList aspectTexts(const QWidget& window, const Form17::SideDesign& side) {
  // The order matches the expected lists in phrasesNumbersAndNames: personality, its score, looks,
  // its score, then reliance, values, sexual, conversation and initiative.
  return {boxText(window, side.personality), boxText(window, side.personalityScore), boxText(window, side.looks),
          boxText(window, side.looksScore),  boxText(window, side.reliance),         boxText(window, side.values),
          boxText(window, side.sexual),      boxText(window, side.conversation),     boxText(window, side.initiative)};
}

// Only the base name of the picture's file is compared, so the folder and the extension do not
// affect the key.
QString pictureKey(const QWidget& window, const gui::Control<gui::PictureBox>& picture) {
  return QFileInfo(child(window, picture)->picture()).baseName();
}

}  // namespace

class TestSummaryWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<test::ResultWindowsFixture> f_;

  QPointer<gui::SummaryWindow> open() {
    return qobject_cast<gui::SummaryWindow*>(f_->open(gui::ResultWindowKind::Summary));
  }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void init() { f_ = std::make_unique<test::ResultWindowsFixture>(); }

  void cleanup() { f_.reset(); }

  // The rows sit on the bounds of the liking bands: 150 and 149, 99 and 0, and -1. Scores 99 and 0
  // share the Kihon face but get different texts. Image1's file name starts with "riga" and
  // Image2's with "rako".
  void likingBandsAndFacePictures_data() {
    QTest::addColumn<int>("liking");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::newRow("150") << 150 << "相手をとても好きです"
                         << "BigMouth";
    QTest::newRow("149") << 149 << "相手を好きです"
                         << "Lough";
    QTest::newRow("99") << 99 << "相手をやや好きです"
                        << "Kihon";
    QTest::newRow("0") << 0 << "相手を好きでも嫌いでもない"
                       << "Kihon";
    QTest::newRow("-1") << -1 << "相手を嫌いです"
                        << "Angry";
  }

  void likingBandsAndFacePictures() {
    QFETCH(int, liking);
    QFETCH(QString, text);
    QFETCH(QString, face);
    // Both directions get the same liking total, so both sides must show the same text and the
    // same face.
    f_->reading.scores12.likingTotal = static_cast<int16_t>(liking);
    f_->reading.scores21.likingTotal = static_cast<int16_t>(liking);
    auto form17 = open();
    // Text9 and Text10 show the two raw liking totals as plain numbers.
    QCOMPARE(boxText(*form17, Form17::kText9), QString::number(liking));
    QCOMPARE(boxText(*form17, Form17::kText10), QString::number(liking));
    QCOMPARE(boxText(*form17, Form17::kSide1Boxes.liking), text);
    QCOMPARE(boxText(*form17, Form17::kSide2Boxes.liking), text);
    QCOMPARE(pictureKey(*form17, Form17::kImage1), "riga" + face);
    QCOMPARE(pictureKey(*form17, Form17::kImage2), "rako" + face);
    // hasPicture confirms that the named file was actually loaded, not just recorded.
    QVERIFY(child<gui::PictureBox>(*form17, Form17::kImage1)->hasPicture());
  }

  // The scores straddle phrase bounds. A personality score of 69 gives 気に入ってます while 70 gives
  // とても気に入ってます. Both sides have a values score of 35, yet side 1's values phrase is longer, so
  // that phrase depends on more than the values score alone.
  void phrasesNumbersAndNames() {
    Reading& s = f_->reading;
    s.person1.surname = fixedText("佐藤");
    s.person2.givenName = fixedText("花子");
    s.scores12 = {.relianceScore = -15,
                  .sexualScore = 50,
                  .conversationScore = 19,
                  .valuesScore = 35,
                  .initiativeScore = -30,
                  .looksScore = -40,
                  .personalityScore = 69};
    s.scores21 = {.relianceScore = 50,
                  .sexualScore = 0,
                  .conversationScore = 20,
                  .valuesScore = 35,
                  .initiativeScore = 50,
                  .looksScore = 100,
                  .personalityScore = 70};
    auto form17 = open();
    QCOMPARE(form17->windowTitle(), QString("「ルミナート」概略鑑定結果"));
    QCOMPARE(boxText(*form17, Form17::kText23), QString("佐藤") + QString(18, ' '));
    QCOMPARE(boxText(*form17, Form17::kText26), QString("花子") + QString(18, ' '));
    QStringList side1 = aspectTexts(*form17, Form17::kSide1Boxes);
    QStringList side2 = aspectTexts(*form17, Form17::kSide2Boxes);
    QCOMPARE(side1, QStringList({"性格は気に入ってます", "69", "容姿はあまり気に入ってません", "-40",
                                 "頼りにならないと思っています",
                                 "価値観を気に入ってます。相手にワクワクする感じを持っています",
                                 "とても性的魅力を感じています。相手にワクワクする感情を持ってます",
                                 "会話、話題はやや気に入ってます", "主導権がとれないので不満に思ってます"}));
    QCOMPARE(side2, QStringList({"性格はとても気に入ってます", "70", "容姿はとても気に入ってます", "100",
                                 "とても頼りになると思ってます", "価値観を気に入ってます", "やや性的魅力を感じています",
                                 "会話、話題は気に入ってます", "とても主導権がとれるので快適です"}));
  }

  // Focusing the surname box must leave its cursor at the start. The page is painted into a real
  // PDF, and afterwards the focus must return to the print button with the cursor unmoved.
  void theNamesShowFromTheirFirstCharacterAfterFocusAndInThePrintout() {
    f_->reading.person1.surname = fixedText("佐藤");
    auto form17 = open();
    test::activate(*form17);
    auto* surname = child<QLineEdit>(*form17, Form17::kText23);
    surname->setFocus(Qt::TabFocusReason);
    QCOMPARE(surname->cursorPosition(), 0);  // not scrolled to the trailing blanks

    auto* print = child<QPushButton>(*form17, Form17::kCommand4);
    print->setFocus(Qt::TabFocusReason);
    QTemporaryDir folder;
    // A high-resolution PDF written into a temporary folder lets the painted text be read back
    // from the file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("form17.pdf"));
    QList<QWidget*> buttons;
    for (const auto& button : {Form17::kCommand1, Form17::kCommand2, Form17::kCommand3, Form17::kCommand4})
      buttons << child(*form17, button);
    QVERIFY(gui::paintWindowPage(printer, *form17, buttons));
    QVERIFY(test::pdfText(folder.filePath("form17.pdf")).contains("佐藤"));
    QVERIFY(print->hasFocus());  // the focus is given back to the button that had it
    QCOMPARE(surname->cursorPosition(), 0);
  }

  // Printing hides all four command buttons and the report button, and prints the window under the
  // name "Form17".
  void printHidesTheButtons() {
    auto form17 = open();
    click(*form17, Form17::kCommand4);
    QCOMPARE(f_->t.printer.calls.size(), size_t(1));
    QCOMPARE(f_->t.printer.calls[0].window, QString("Form17"));
    QCOMPARE(f_->t.printer.calls[0].buttons, test::namesOf(Form17::kCommand1, Form17::kCommand2, Form17::kCommand3,
                                                           Form17::kCommand4, Form17::kReport));
  }

  void theReportButtonSitsInTheButtonColumnAndSavesTheReport() {
    auto form17 = open();
    auto* report = child<QPushButton>(*form17, Form17::kReport);
    QVERIFY(report);
    QCOMPARE(report->text(), QString("鑑定書(&K)"));
    // The report button must share Command2's x position and lie wholly between Command2's bottom
    // and Command3's top. No other visible direct child may overlap it.
    const QRect place = report->geometry();
    QCOMPARE(place.x(), child<QWidget>(*form17, Form17::kCommand2)->x());
    QVERIFY(place.top() > child<QWidget>(*form17, Form17::kCommand2)->geometry().bottom());
    QVERIFY(place.bottom() < child<QWidget>(*form17, Form17::kCommand3)->geometry().top());
    for (QWidget* other : form17->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      QVERIFY2(other == report || !other->isVisible() || !other->geometry().intersects(place),
               qPrintable(other->objectName()));

    QCOMPARE(report->shortcut(), QKeySequence(Qt::ALT | Qt::Key_K));  // the access key
    report->click();
    // Pressing the report button records one report request, named after this window.
    QCOMPARE(f_->t.printer.reportsFrom, QStringList{"Form17"});
  }

  void detailsOpensTheDetailedWindow() {
    click(*open(), Form17::kCommand1);
    QWidget* form6 = f_->t.results.window(gui::ResultWindowKind::Detailed);
    QVERIFY(form6 && form6->isVisible());
  }

  void helpIsTopic4() {
    click(*open(), Form17::kCommand3);
    QCOMPARE(f_->t.help.topics, std::vector<int>({4}));
  }

  // The same checks run twice: first with Command2, then with the close box. Before each pass the
  // main window is hidden and the saved placements cleared, so the visibility and the saved
  // "Form17" placement checks reflect that pass alone.
  void backToMenuAndTheCloseBoxCloseEveryResultWindow() {
    for (bool closeBox : {false, true}) {
      f_->mainWindow.hide();
      f_->t.placements.values.clear();
      auto form17 = open();
      // Two more result windows are opened, so each way of closing has to unload more than the
      // summary itself.
      f_->open(gui::ResultWindowKind::Detailed);
      f_->open(gui::ResultWindowKind::Text);
      if (closeBox)
        form17->close();
      else
        click(*form17, Form17::kCommand2);
      QVERIFY(f_->noneLoaded());
      QVERIFY(f_->mainWindow.isVisible());
      QCOMPARE(f_->t.state.returnToMenu, 1);
      QVERIFY(RestoreWindowPlacement(f_->t.placements, "Form17").has_value());
    }
  }
};

QTEST_MAIN(TestSummaryWindow)
#include "test_summary_window.moc"

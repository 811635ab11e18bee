/*
 * Checks the text result window's four prose boxes. Text2 holds the composed body for person 1
 * about person 2, and Text4 the body for the other direction. Text1 and Text3 carry the two names.
 * The tests also cover hiding versus closing, the one-page printout without button captions, and
 * the help topic. init fills a single reading that every test uses; cleanup drops the fixture.
 */
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/entry/person_entry.h"
#include "core/results/text_composition.h"
#include "gui/platform/program_looks.h"
#include "gui/platform/window_printer.h"
#include "gui/results/text_window.h"
#include "gui_test_support.h"

using namespace tavi;
using gui::ResultWindowKind;
using TextWindow = gui::TextWindow;
using test::child;
using test::click;

namespace {

// Every box of this window is a QPlainTextEdit, so its plain text is read directly.
QString boxText(const QWidget& window, const gui::Control<gui::ProseBox>& box) {
  return child<QPlainTextEdit>(window, box)->toPlainText();
}

}  // namespace

class TestTextWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<test::ResultWindowsFixture> f_;

  QWidget* open() { return f_->open(ResultWindowKind::Text); }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void init() {
    f_ = std::make_unique<test::ResultWindowsFixture>();
    // The worked example of direction 1: a man about a woman.
    Reading& s = f_->reading;
    s.person1.sex = kMale;
    s.person2.sex = kFemale;
    // Each full name is a surname and a given name, each followed by 34 blanks, as the reading
    // stores them.
    s.fullName1 = std::string("山田") + std::string(34, ' ') + "太郎" + std::string(34, ' ');
    s.fullName2 = std::string("鈴木") + std::string(34, ' ') + "花子" + std::string(34, ' ');
    // Only the scores the composed texts use are set; every other score field keeps its default.
    s.scores12 = {.initiativeScore = -15, .seiStep = 3, .touyouStep = 1, .objectLooks = 4};
    s.scores21 = {.initiativeScore = 30, .seiStep = 9, .touyouStep = 4, .objectLooks = 2};
  }

  void cleanup() { f_.reset(); }

  void theFourBoxesHoldBothDirections() {
    QWidget* form7 = open();
    QCOMPARE(form7->windowTitle(), QString("文章化"));
    QCOMPARE(
        boxText(*form7, TextWindow::kText2),
        QString(
            "会話のテンポが合うので初対面の時に会話しやすい相手だと思ってます。"
            "しかも、性的魅力も感じその点で好感を持っています。"
            "しかし、彼女の価値観、性格が自分の求めているものと異なっているので、その点で嫌悪感があります。"
            "しかし、彼女の容姿が優れているため性的魅力が増し、その点で強い好意を持っています。"
            "そして、あなたは彼女を頼りにしています。困ったときに最も頼れる相手と考えています。"
            "その意味で好意を持っています。"
            "しかし、あなたは、彼女に対し主導権をとれないので自分から積極的に話しかけたりはしずらいと思っています。"));
    QVERIFY(boxText(*form7, TextWindow::kText1).contains("山田"));
    QVERIFY(boxText(*form7, TextWindow::kText3).contains("鈴木"));
    const Reading& s = f_->reading;
    // The second direction is checked against feelingTextOf, called with the sexes and the full
    // names swapped. The window must compose Text4 from person 2's scores about person 1.
    QCOMPARE(boxText(*form7, TextWindow::kText4),
             QString::fromStdString(feelingTextOf(s.scores21, kFemale, kMale, s.fullName2, s.fullName1).body));
  }

  // MODORU hides the window and keeps its texts. The close box destroys it, and a reload must
  // compose exactly the same texts, not append a second copy.
  void hidingKeepsTheTextsAndReloadingComposesTheSame() {
    QWidget* form7 = open();
    QString body1 = boxText(*form7, TextWindow::kText2), body2 = boxText(*form7, TextWindow::kText4);
    click(*form7, TextWindow::kMODORU);
    QVERIFY(!form7->isVisible());
    QCOMPARE(open(), form7);
    QCOMPARE(boxText(*form7, TextWindow::kText4), body2);
    form7->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* reloaded = open();
    QVERIFY(reloaded);
    QCOMPARE(boxText(*reloaded, TextWindow::kText2), body1);  // not doubled
    QCOMPARE(boxText(*reloaded, TextWindow::kText4), body2);
  }

  void thePrintoutHoldsTheTextsAndNoButtons() {
    QWidget* form7 = open();
    QTemporaryDir folder;
    QString path = folder.filePath("form7.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QList<QWidget*> buttons;
    // These four buttons are hidden while the page is painted, so none of their captions should
    // reach the PDF.
    for (const auto& button : {TextWindow::kINSATU, TextWindow::kMODORU, TextWindow::kHELP, TextWindow::kCommand1})
      buttons << child(*form7, button);
    QVERIFY(gui::paintWindowPage(printer, *form7, buttons));
    QCOMPARE(test::pdfPageCount(path), 1);
    // All whitespace is removed so the phrases match however the PDF text breaks its lines.
    QString text = test::pdfText(path).remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY2(text.contains("会話のテンポが合うので"), qPrintable(text));
    QVERIFY(text.contains("文章化"));
    // No button caption may appear in the printout, while the window's caption 文章化 must.
    for (const char* caption : {"この印刷", "閉じる", "ヘルプ", "メニューへ戻る"}) QVERIFY(!text.contains(caption));
  }

  // The help button asks for help topic 5, exactly once.
  void helpIsTopic5() {
    click(*open(), TextWindow::kHELP);
    QCOMPARE(f_->t.help.topics, std::vector<int>({5}));
  }
};

QTEST_MAIN(TestTextWindow)
#include "test_text_window.moc"

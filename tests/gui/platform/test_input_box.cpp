/*
 * Tests InputBoxQuestions::ask with the first person's experience question. The box shows the
 * given prompt, title and preset with OK and キャンセル buttons, returns the typed text on OK, and
 * returns an empty string on cancel or Escape. askPerson1 arms a timer that finds the modal box
 * and acts on it, then calls ask, which blocks until the box closes.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui/platform/input_box.h"
#include "gui/platform/program_looks.h"
#include "resources/texts/result_texts.h"

using namespace tavi;

class TestInputBox : public QObject {
  Q_OBJECT

  gui::InputBoxQuestions questions_;

  std::string askPerson1(const std::function<void(QInputDialog&)>& answer) {
    // ask runs a modal loop, so this 50 ms timer fires inside it while the box is up. The
    // reference to answer stays valid because ask has not returned yet.
    QTimer::singleShot(50, [&] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      QVERIFY(box);
      answer(*box);
    });
    return questions_.ask(PairSide::First, texts::kExperiencePrompt1, texts::kExperienceTitle,
                          texts::kExperiencePreset);
  }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void showsThePromptTitlePresetAndJapaneseButtons() {
    std::string answer = askPerson1([](QInputDialog& box) {
      QCOMPARE(box.windowTitle(), QString("恋愛経験豊富かを入力してね"));
      QCOMPARE(box.labelText(), QString("この男性(1人目)が恋愛経験豊富なら１以上を入力してください。"));
      QCOMPARE(box.textValue(), QString("0"));
      QStringList buttons;
      for (QPushButton* b : box.findChildren<QPushButton*>()) buttons << b->text();
      // Sorting makes the check independent of the order the style lays the buttons out in.
      buttons.sort();
      QCOMPARE(buttons, QStringList({"OK", "キャンセル"}));
      box.setTextValue("2");
      box.accept();
    });
    QCOMPARE(answer, std::string("2"));
  }

  void cancelAndEscapeAnswerWithNothing() {
    for (bool escape : {false, true}) {
      std::string answer = askPerson1([escape](QInputDialog& box) {
        // A value is typed first, so the empty result shows the text was thrown away, not just
        // left unset.
        box.setTextValue("5");
        if (escape)
          QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Escape);
        else
          box.reject();
      });
      QCOMPARE(answer, std::string());
    }
  }
};

QTEST_MAIN(TestInputBox)
#include "test_input_box.moc"

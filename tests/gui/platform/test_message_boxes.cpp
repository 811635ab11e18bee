/*
 * Tests QtMessageBoxes: each kind of box's title, text, icon, buttons, modality and width, the
 * answers Enter and Escape give, and where a box about a field is placed. Each test arms a 50 ms
 * timer before calling a blocking box method. The timer's lambda runs inside the box's modal loop,
 * finds the box through QApplication::activeModalWidget, records what it sees and closes the box
 * by a click or a key. Only then does the call return its MessageAnswer.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/platform/message_boxes.h"
#include "gui/platform/program_looks.h"

using tavi::gui::MessageAnswer;
using tavi::gui::QtMessageBoxes;

// Lets MessageAnswer serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(tavi::gui::MessageAnswer)

namespace {

// What answer() records of a box, taken just before the button is pressed.
struct SeenBox {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  Qt::WindowModality modality = Qt::NonModal;
  int width = 0;
  int titleWidth = 0;  // of the title in the box's font
};

// Looks at the message box once it is up, then presses the button with `press` on it.
SeenBox answer(const QString& press, const std::function<void()>& show) {
  // seen is filled by the timer before show() returns, because show() blocks until the box is
  // closed.
  SeenBox seen;
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    seen = {box->windowTitle(),
            box->text(),
            box->icon(),
            {},
            box->windowModality(),
            box->width(),
            box->fontMetrics().horizontalAdvance(box->windowTitle())};
    QAbstractButton* target = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      seen.buttons << b->text();
      if (b->text() == press) target = b;
    }
    QVERIFY(target);
    target->click();
  });
  show();
  return seen;
}

}  // namespace

class TestMessageBoxes : public QObject {
  Q_OBJECT

  QtMessageBoxes boxes_;

 private slots:
  void initTestCase() { tavi::gui::installProgramLooks(*qApp); }

  void warningHasTheTitleAnExclamationAndOk() {
    SeenBox seen = answer("OK", [&] { boxes_.ShowWarning("データが不正です"); });
    QCOMPARE(seen.title, QString("「ルミナート」"));
    QCOMPARE(seen.text, QString("データが不正です"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QStringList({"OK"}));
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    // The box must be at least 120 pixels wider than its title's text, so the title is not cut
    // off.
    QVERIFY2(seen.width >= seen.titleWidth + 120, qPrintable(QString::number(seen.width)));  // the title fits
  }

  void notEnteredNamesWhatIsMissing() {
    SeenBox seen = answer("OK", [&] { boxes_.ShowNotEntered("データ"); });
    QCOMPARE(seen.text, QString("データが入力されてません"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QStringList({"OK"}));
  }

  void confirmRegisterAsksYesOrNoInJapanese() {
    MessageAnswer result = MessageAnswer::Ok;
    // result starts as Ok, which ConfirmRegister is not expected to return, so the test can tell
    // it was really set to No.
    SeenBox seen = answer("いいえ", [&] { result = boxes_.ConfirmRegister("山田 太郎を"); });
    QCOMPARE(seen.text, QString("山田 太郎を登録してよろしいですか？"));
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons.size(), 2);
    QVERIFY(seen.buttons.contains("はい"));
    QCOMPARE(result, MessageAnswer::No);
    answer("はい", [&] { result = boxes_.ConfirmRegister("山田 太郎を"); });
    QCOMPARE(result, MessageAnswer::Yes);
  }

  void enterPressesTheFocusedButtonAndYesAsOpened_data() {
    QTest::addColumn<QString>("focus");  // the button given the focus, or none: as the box opens
    QTest::addColumn<int>("key");
    QTest::addColumn<MessageAnswer>("answer");
    // An empty focus matches no button, so Enter reaches whatever the box focused on opening, and
    // that must answer Yes.
    QTest::newRow("as opened") << QString() << int(Qt::Key_Return) << MessageAnswer::Yes;
    QTest::newRow("as opened, keypad") << QString() << int(Qt::Key_Enter) << MessageAnswer::Yes;
    QTest::newRow("いいえ") << QString("いいえ") << int(Qt::Key_Return) << MessageAnswer::No;
    QTest::newRow("いいえ, keypad") << QString("いいえ") << int(Qt::Key_Enter) << MessageAnswer::No;
  }

  void enterPressesTheFocusedButtonAndYesAsOpened() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(MessageAnswer, answer);
    QTimer::singleShot(50, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() == focus) b->setFocus(Qt::TabFocusReason);
      }
      // The key is sent to the focused button when there is one, so Enter presses the button the
      // row chose.
      QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
    });
    QCOMPARE(boxes_.ConfirmRegister(QString()), answer);
  }

  // A delete asks with いいえ as the default; a store that is held offers 再試行, and Esc cancels.
  void irreversibleStepsDefaultToNoAndRetryCancelsOnEscape() {
    // Return is pressed without moving the focus. The box for an irreversible step must answer No
    // to that.
    QTimer::singleShot(50, [] {
      QWidget* box = QApplication::activeModalWidget();
      QVERIFY(box);
      QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    QCOMPARE(boxes_.ConfirmIrreversible("加藤 一 を削除しますか？"), MessageAnswer::No);

    SeenBox seen = answer("再試行", [&] { QCOMPARE(boxes_.AskRetry("使用中です"), MessageAnswer::Retry); });
    QCOMPARE(seen.buttons.size(), 2);
    QVERIFY(seen.buttons.contains("キャンセル"));
    // Escape on the retry box must give Cancel, not Retry.
    QTimer::singleShot(50, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    QCOMPARE(boxes_.AskRetry("使用中です"), MessageAnswer::Cancel);
  }

  // Esc closes a box of one button as that button does.
  void escapeClosesABoxOfOneButton() {
    bool closed = false;
    QTimer::singleShot(50, [&closed] {
      QWidget* box = QApplication::activeModalWidget();
      QVERIFY(box);
      QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
      // Read right after the key press, while still inside the modal loop, to show the Escape
      // itself closed the box.
      closed = !box->isVisible();
    });
    boxes_.ShowWarning("データが不正です");
    QVERIFY(closed);
  }

  // A refusal's box does not hide the field it is about, wherever that lies in the window.
  void aBoxLeavesTheFailingFieldInView_data() {
    // Field positions in a 480 × 400 window: the middle, near the bottom edge (370 + 24 = 394),
    // and the top-left corner.
    QTest::addColumn<QPoint>("fieldAt");
    QTest::newRow("middle") << QPoint(200, 150);
    QTest::newRow("bottom") << QPoint(200, 370);
    QTest::newRow("top") << QPoint(20, 5);
  }

  void aBoxLeavesTheFailingFieldInView() {
    QFETCH(QPoint, fieldAt);
    QWidget window;
    window.setGeometry(200, 200, 480, 400);
    auto* field = new QLineEdit(&window);
    field->setGeometry(QRect(fieldAt, QSize(80, 24)));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QRect box;
    QTimer::singleShot(50, [&] {
      QWidget* shown = QApplication::activeModalWidget();
      QVERIFY(shown);
      // frameGeometry is in screen coordinates, as is the field's rectangle mapped with
      // mapToGlobal below, so the two can be compared.
      box = shown->frameGeometry();
      QTest::keyClick(shown, Qt::Key_Escape);
    });
    boxes_.ShowWarning("データが不正です", field);
    const QRect fieldRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    QVERIFY(!box.isEmpty());
    QVERIFY2(!box.intersects(fieldRect),
             qPrintable(QString("box %1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
  }
};

QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"

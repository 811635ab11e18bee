#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/platform/message_boxes.h"
#include "gui/platform/program_looks.h"

using tavi::gui::MessageAnswer;
using tavi::gui::QtMessageBoxes;

Q_DECLARE_METATYPE(tavi::gui::MessageAnswer)

namespace {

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
      QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
    });
    QCOMPARE(boxes_.ConfirmRegister(QString()), answer);
  }
};

QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <memory>

#include "gui/entry/filtered_line_edit.h"
#include "gui/platform/program_looks.h"
#include "gui_test_support.h"

using tavi::FieldFilter;
using tavi::gui::FilteredLineEdit;
using tavi::test::activate;
using tavi::test::typeText;

class TestFilteredLineEdit : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> window_;
  FilteredLineEdit* name_ = nullptr;
  FilteredLineEdit* year_ = nullptr;
  FilteredLineEdit* month_ = nullptr;

  void focus(FilteredLineEdit* field) {
    field->setFocus(Qt::TabFocusReason);
    QVERIFY(field->hasFocus());
  }

 private slots:
  void initTestCase() { tavi::gui::installProgramLooks(*qApp); }

  void init() {
    window_ = std::make_unique<QWidget>();
    name_ = new FilteredLineEdit(10, FieldFilter{9, false}, true, window_.get());
    year_ = new FilteredLineEdit(5, FieldFilter{4, true}, false, window_.get());
    month_ = new FilteredLineEdit(3, FieldFilter{2, true}, false, window_.get());
    name_->move(0, 0);
    year_->move(0, 30);
    month_->move(0, 60);
    window_->show();
    activate(*window_);
  }

  void focusSelectsTheWholeTextAndTheFirstKeyReplacesIt() {
    year_->setText("1962");
    focus(year_);
    QCOMPARE(year_->selectedText(), QString("1962"));
    QTest::keyClicks(year_, "1975");
    QCOMPARE(year_->text(), QString("1975"));
  }

  void digitFieldsTakeDigitsOnlyUpToTheirByteLimit() {
    focus(year_);
    QTest::keyClicks(year_, "1a9 7x51");
    QCOMPARE(year_->text(), QString("1975"));  // letters and space swallowed, the fifth digit too
    typeText(*year_, "５");                    // a full-width digit is no digit key
    QCOMPARE(year_->text(), QString("1975"));
    QTest::keyClick(year_, Qt::Key_Backspace);
    QCOMPARE(year_->text(), QString("197"));
    QTest::keyClick(year_, Qt::Key_Left);  // keys that type nothing still move the cursor
    QCOMPARE(year_->cursorPosition(), 2);
  }

  void nameFieldsCountFullWidthCharactersAsTwoBytes() {
    focus(name_);
    typeText(*name_, "山田太郎");  // 8 bytes: one more full-width character still fits
    typeText(*name_, "山");
    QCOMPARE(name_->text(), QString("山田太郎山"));
    typeText(*name_, "川a");  // at 10 bytes only the control keys and space are taken
    QCOMPARE(name_->text(), QString("山田太郎山"));
    QTest::keyClick(name_, Qt::Key_Space);
    QCOMPARE(name_->text(), QString("山田太郎山 "));
    QTest::keyClick(name_, Qt::Key_Backspace);
    QTest::keyClick(name_, Qt::Key_Backspace);
    typeText(*name_, "ab");  // 8 bytes + 1 = 9: the second letter is swallowed
    QCOMPARE(name_->text(), QString("山田太郎a"));
  }

  void inputMethodCommitsArriveOneKeyPressEach() {
    focus(name_);
    QInputMethodEvent preedit("やまだ", {});
    QApplication::sendEvent(name_, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString("山田花子川口");  // the fifth character reaches 10 bytes, the sixth is swallowed
    QApplication::sendEvent(name_, &commit);
    QCOMPARE(name_->text(), QString("山田花子川"));

    focus(month_);
    QInputMethodEvent digits;
    digits.setCommitString("1あ2");
    QApplication::sendEvent(month_, &digits);
    QCOMPARE(month_->text(), QString("12"));
  }

  void enterMovesToTheNextFieldAndTypesNothing() {
    year_->setText("1962");
    focus(year_);
    QTest::keyClick(year_, Qt::Key_End);
    QTest::keyClick(year_, Qt::Key_Return);
    QCOMPARE(year_->text(), QString("1962"));
    QVERIFY(month_->hasFocus());
    QTest::keyClick(month_, Qt::Key_Enter);
    QVERIFY(!month_->hasFocus());
  }

  void deleteRemovesTheCharacterAfterTheCaretOrTheSelection() {
    for (FilteredLineEdit* field : {year_, name_}) {
      field->setText(field == year_ ? "1962" : "山田太郎");
      focus(field);
      QTest::keyClick(field, Qt::Key_Home);
      // Delete comes with its control character as text, as Qt delivers it on X11.
      QTest::sendKeyEvent(QTest::Press, field, Qt::Key_Delete, QChar(0x7f), Qt::NoModifier);
      QCOMPARE(field->text(), field == year_ ? QString("962") : QString("田太郎"));
      field->selectAll();
      QTest::sendKeyEvent(QTest::Press, field, Qt::Key_Delete, QChar(0x7f), Qt::NoModifier);
      QCOMPARE(field->text(), QString());
    }
  }

  void aClickIntoTheFieldSelectsItsTextAsTabDoes() {
    year_->setText("1962");
    focus(month_);
    QTest::mouseClick(year_, Qt::LeftButton, {}, QPoint(5, year_->height() / 2));
    QVERIFY(year_->hasFocus());
    QCOMPARE(year_->selectedText(), QString("1962"));
    QTest::keyClicks(year_, "1975");
    QCOMPARE(year_->text(), QString("1975"));
    QTest::mouseClick(year_, Qt::LeftButton, {}, QPoint(5, year_->height() / 2));  // a click inside places the caret
    QVERIFY(!year_->hasSelectedText());
  }

  void escapeTypesNothing() {
    month_->setText("12");
    focus(month_);
    QTest::keyClick(month_, Qt::Key_Escape);
    QCOMPARE(month_->text(), QString("12"));
  }

  void pastingIsBoundedByTheCharacterMaximum() {
    focus(month_);
    QApplication::clipboard()->setText("12345");
    month_->paste();
    QCOMPARE(month_->text(), QString("123"));  // 3 characters, over the 2-byte key limit
    month_->selectAll();
    QApplication::clipboard()->setText("ab");
    QTest::keyClick(month_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(month_->text(), QString("ab"));  // the window's check refuses it
  }
};

QTEST_MAIN(TestFilteredLineEdit)
#include "test_filtered_line_edit.moc"

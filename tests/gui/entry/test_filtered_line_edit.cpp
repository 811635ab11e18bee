/*
 * Drives FilteredLineEdit through key presses, input method events, pastes, drops and mouse clicks
 * to check which characters it takes and where focus goes. Each test gets a fresh window from
 * init() holding three fields created in the order name, year, month, and Enter moves through them
 * in that order. The name field takes any text and counts full-width characters as two bytes,
 * while the year and month fields take digits only. Every swallowed character is counted through
 * the inputRefused signal, so the tests check both what was typed and how many beeps came.
 */
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <functional>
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
  // These pointers are owned by window_ through the Qt parent given in init(), so they are deleted
  // with each window that init() replaces.
  FilteredLineEdit* name_ = nullptr;
  FilteredLineEdit* year_ = nullptr;
  FilteredLineEdit* month_ = nullptr;

  // The Tab reason matters here: later tests expect the field's whole text to be selected when it
  // gets focus, as it is when reached by Tab.
  void focus(FilteredLineEdit* field) {
    field->setFocus(Qt::TabFocusReason);
    QVERIFY(field->hasFocus());
  }

  // Sends an uncommitted composition; an empty preedit with no commit string ends the composition
  // without committing anything, which is how these tests give one up.
  static void compose(FilteredLineEdit* field, const QString& preedit) {
    QInputMethodEvent event(preedit, {});
    QApplication::sendEvent(field, &event);
  }

  // Delivers text as a finished input method commit with no preedit, which the field filters one
  // character at a time, as if each one were typed.
  static void commit(FilteredLineEdit* field, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
  }

 private slots:
  void initTestCase() { tavi::gui::installProgramLooks(*qApp); }

  void init() {
    window_ = std::make_unique<QWidget>();
    // As the tests bear out, the arguments are the character maximum, then a filter holding the
    // byte limit and whether only digits pass, then a flag that is true only for the name field,
    // the one whose input method query reports enabled.
    name_ = new FilteredLineEdit(10, FieldFilter{9, false}, true, window_.get());
    year_ = new FilteredLineEdit(5, FieldFilter{4, true}, false, window_.get());
    month_ = new FilteredLineEdit(3, FieldFilter{2, true}, false, window_.get());
    name_->move(0, 0);
    year_->move(0, 30);
    month_->move(0, 60);
    window_->show();
    // The window must be active for setFocus to give real keyboard focus; without that, the
    // hasFocus checks in focus() would fail.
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
    QSignalSpy refused(year_, &FilteredLineEdit::inputRefused);
    // Trace: 1 is taken, a refused, 9 taken, space refused, 7 taken, x refused, and 5 taken, which
    // makes four digits, so the final 1 is refused. That gives four refusals, and the full-width ５
    // below is the fifth.
    QTest::keyClicks(year_, "1a9 7x51");
    QCOMPARE(year_->text(), QString("1975"));  // letters and space swallowed, the fifth digit too
    typeText(*year_, "５");                    // a full-width digit is no digit key
    QCOMPARE(year_->text(), QString("1975"));
    QCOMPARE(refused.count(), 5);  // each swallowed character beeps
    QTest::keyClick(year_, Qt::Key_Backspace);
    QCOMPARE(year_->text(), QString("197"));
    QTest::keyClick(year_, Qt::Key_Left);  // keys that type nothing still move the cursor
    QCOMPARE(year_->cursorPosition(), 2);
  }

  // A key is taken while the text already in the field is below the 9-byte limit, so one two-byte
  // character can carry it past the limit: 8 bytes plus 山 makes 10.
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
    // あ is refused in a digit field while the digits on either side of it are still taken, so one
    // bad character does not drop the rest of the commit.
    digits.setCommitString("1あ2");
    QApplication::sendEvent(month_, &digits);
    QCOMPARE(month_->text(), QString("12"));
  }

  // The input method asks the focused field whether it takes input, as Qt's platform input contexts do.
  void digitFieldsTakeNoComposition() {
    // Asks the field for the two properties an input method queries and returns them as an
    // (enabled, hints) pair, so one comparison checks both.
    auto takesInputMethod = [](FilteredLineEdit* field) {
      QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
      QApplication::sendEvent(field, &query);
      return std::pair(query.value(Qt::ImEnabled).toBool(), query.value(Qt::ImHints).toInt());
    };
    for (FilteredLineEdit* digits : {year_, month_})
      QCOMPARE(takesInputMethod(digits), std::pair(false, int(Qt::ImhDigitsOnly | Qt::ImhPreferLatin)));
    QCOMPARE(takesInputMethod(name_), std::pair(true, int(Qt::ImhNone)));
  }

  // Commits over the whole text that the focus selected: full-width digits count as
  // digits, and a commit the filters refuse, or a composition given up, leaves the text
  // and its selection as they were.
  void commitsNeverEmptyTheField() {
    // Each case resets the field's text and refocuses it so the text is selected, composes the
    // preedit when one is given, and then commits or gives up. refusals is the expected count of
    // inputRefused signals.
    struct Case {
      FilteredLineEdit* field;
      QString preedit, committed, text;
      int refusals;
    };
    // Traces: full-width ４５ becomes 45; あい is refused with one beep and 37 stays; giving up ４
    // leaves 37; ４５６７８ is cut at the 4-byte limit to 4567 with one beep; 川 replaces the selected
    // 山田; giving up やまだ leaves 山田.
    const Case cases[] = {
        {year_, "４５", "４５", "45", 0},     {year_, "あい", "あい", "37", 1}, {year_, "４", "", "37", 0},
        {year_, "", "４５６７８", "4567", 1}, {name_, "かわ", "川", "川", 0},   {name_, "やまだ", "", "山田", 0},
    };
    for (const Case& c : cases) {
      c.field->setText(c.field == year_ ? "37" : "山田");
      // Moving focus to month_ first makes the next focus a real change, so the field selects its
      // whole text again when focus returns.
      focus(month_);
      focus(c.field);
      QSignalSpy refused(c.field, &FilteredLineEdit::inputRefused);
      if (!c.preedit.isEmpty()) compose(c.field, c.preedit);
      c.committed.isEmpty() ? compose(c.field, {}) : commit(c.field, c.committed);
      QCOMPARE(c.field->text(), c.text);
      // The selection is checked only where the start text survived, because a refused commit or
      // an abandoned composition must also leave the whole text still selected.
      if (c.text == QString("37") || c.text == QString("山田")) QCOMPARE(c.field->selectedText(), c.text);
      QCOMPARE(refused.count(), c.refusals);
      QVERIFY(c.field->hasFocus());
    }
  }

  void commitsAreCutToTheByteLimitWithOneBeep() {
    name_->setText("山田");
    focus(name_);
    // End clears the selection made by focusing, so the commit goes after 山田 instead of replacing
    // it.
    QTest::keyClick(name_, Qt::Key_End);
    QSignalSpy refused(name_, &FilteredLineEdit::inputRefused);
    compose(name_, "はなこがわ");
    commit(name_, "花子川a");  // 山田花子 is 8 bytes: 川 still fits, a does not
    QCOMPARE(name_->text(), QString("山田花子川"));
    QCOMPARE(refused.count(), 1);
  }

  // Return during a composition must keep focus in the field. Only once the text is committed does
  // Return pass focus on to year_, the next field in creation order.
  void theEnterThatConfirmsACompositionStaysInTheField() {
    focus(name_);
    compose(name_, "やまだ");
    QTest::keyClick(name_, Qt::Key_Return);  // an input method that passes its Enter on
    QVERIFY(name_->hasFocus());
    commit(name_, "山田");
    QVERIFY(name_->hasFocus());
    QCOMPARE(name_->text(), QString("山田"));
    QTest::keyClick(name_, Qt::Key_Return);
    QVERIFY(year_->hasFocus());
  }

  void enterMovesToTheNextFieldAndTypesNothing() {
    year_->setText("1962");
    focus(year_);
    QTest::keyClick(year_, Qt::Key_End);
    QTest::keyClick(year_, Qt::Key_Return);
    QCOMPARE(year_->text(), QString("1962"));
    QVERIFY(month_->hasFocus());
    QTest::keyClick(month_, Qt::Key_Enter);
    // Key_Enter, the keypad key, also moves on. The test only checks that focus leaves month_, not
    // where it lands.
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
      // With the whole text selected, the same Delete clears all of it instead of one character.
      QTest::sendKeyEvent(QTest::Press, field, Qt::Key_Delete, QChar(0x7f), Qt::NoModifier);
      QCOMPARE(field->text(), QString());
    }
  }

  void aClickIntoTheFieldSelectsItsTextAsTabDoes() {
    year_->setText("1962");
    focus(month_);
    // The point x = 5 is inside the text. Because focus is coming from month_, this click acts as
    // a focus change and selects the whole text, as Tab does.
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
    // Escape must be taken neither as text nor as a command that clears the field.
    QTest::keyClick(month_, Qt::Key_Escape);
    QCOMPARE(month_->text(), QString("12"));
  }

  // Pasted and dropped texts keep their first line, without control characters; digit
  // fields take full-width digits as digits.
  void pastedAndDroppedTextsStayOneLine() {
    // Three ways of putting the clipboard text into a field, each run through the same checks, so
    // every path is held to the same filtering.
    auto byShortcut = [](FilteredLineEdit* field) { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); };
    auto byMenu = [](FilteredLineEdit* field) {
      // A context menu event of keyboard origin opens the field's menu as the active popup, and
      // the paste action is the one whose label contains the Paste shortcut's native text.
      QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(field, &event);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      for (QAction* action : menu->actions()) {
        if (action->text().contains(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
          action->trigger();
      }
      // The menu is closed after its action is triggered, so no popup stays open for the next way.
      menu->close();
    };
    auto byDrop = [](FilteredLineEdit* field) {
      // The drop carries the clipboard text as MIME data, so all three ways deliver the same
      // input; it lands near the right edge, after the existing text.
      QMimeData data;
      data.setText(QApplication::clipboard()->text());
      QPoint end(field->width() - 2, 2);
      QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(field, &enter);
      QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(field, &drop);
    };
    const std::pair<const char*, std::function<void(FilteredLineEdit*)>> ways[] = {
        {"Ctrl+V", byShortcut}, {"context menu", byMenu}, {"drop", byDrop}};
    for (const auto& [way, put] : ways) {
      name_->setText("埼玉");
      focus(name_);
      // End puts the caret after 埼玉, so the new text is appended.
      QTest::keyClick(name_, Qt::Key_End);
      // Expected trace: the tab is dropped, 東京 joins 県, and the text stops at the first line
      // break, so 都 is lost and the result is 埼玉県東京.
      QApplication::clipboard()->setText("県\t東京\r\n都");
      put(name_);
      QVERIFY2(name_->text() == QString("埼玉県東京"), qPrintable(QString(way) + ": " + name_->text()));
      year_->clear();
      focus(year_);
      // The full-width digits become 1962 and the trailing newline is dropped.
      QApplication::clipboard()->setText("１９６２\n");
      put(year_);
      QVERIFY2(year_->text() == QString("1962"), way);
    }
  }

  void pastingIsBoundedByTheCharacterMaximum() {
    focus(month_);
    QApplication::clipboard()->setText("12345");
    // paste() is called on the field directly; the only bound its result shows is the character
    // maximum of 3.
    month_->paste();
    QCOMPARE(month_->text(), QString("123"));  // 3 characters, over the 2-byte key limit
    month_->selectAll();
    QApplication::clipboard()->setText("ab");
    // Ctrl+V over the whole selection puts in letters that no digit key could type.
    // PersonEntryWindow's refusals test shows such a value ending in a conversion error when Next
    // is pressed.
    QTest::keyClick(month_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(month_->text(), QString("ab"));  // the window's check refuses it
  }
};

QTEST_MAIN(TestFilteredLineEdit)
#include "test_filtered_line_edit.moc"

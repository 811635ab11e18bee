#include "gui/entry/filtered_line_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <utility>

#include "core/entry/single_line_text.h"
#include "core/platform/cp932.h"
#include "gui/platform/qt_text.h"

namespace tavi::gui {
namespace {

// The character code of a key that types no text of its own, or 0 for keys that are
// no key press of a character (arrows, Delete, shortcuts).
int16_t editingKeyCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace: return kKeyBackspace;
    case Qt::Key_Tab: return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Escape: return kKeyEscape;
    default: return 0;
  }
}

bool isShortcut(const QKeyEvent& event) {
  return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// The characters of a text one by one (surrogate pairs kept together).
QStringList characters(const QString& text) {
  QStringList list;
  for (char32_t c : text.toUcs4()) list.append(QString::fromUcs4(&c, 1));
  return list;
}

// True for the action of a line edit's standard menu that pastes; its connection to
// QLineEdit::paste is taken away, whether Qt made it by signature or by member pointer.
bool isPasteAction(QAction& action, QLineEdit& edit) {
  return QObject::disconnect(&action, SIGNAL(triggered()), &edit, SLOT(paste())) ||
         QObject::disconnect(&action, &QAction::triggered, &edit, &QLineEdit::paste);
}

}  // namespace

FilteredLineEdit::FilteredLineEdit(int maxCharacters, FieldFilter filter, bool hiraganaInput, QWidget* parent)
    : QLineEdit(parent), filter_(filter) {
  setMaxLength(maxCharacters);
  if (filter.digitsOnly) {
    // No composition to lose typed digits in: the input method is off while the field has the focus.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhPreferLatin);
  } else if (hiraganaInput) {
    // Qt has no hint for the hiragana mode; the field leaves the input method on and unrestricted.
    setAttribute(Qt::WA_InputMethodEnabled, true);
    setInputMethodHints(Qt::ImhNone);
  }
}

QVariant FilteredLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled && !testAttribute(Qt::WA_InputMethodEnabled)) return false;
  return QLineEdit::inputMethodQuery(query);
}

TextSelection FilteredLineEdit::selection() const {
  if (!hasSelectedText()) return {static_cast<std::size_t>(text().left(cursorPosition()).toUcs4().size()), 0};
  QString before = text().left(selectionStart());
  return {static_cast<std::size_t>(before.toUcs4().size()), static_cast<std::size_t>(selectedText().toUcs4().size())};
}

FilteredLineEdit::EditState FilteredLineEdit::editState() const {
  return {text(), selectionStart(), selectionLength(), cursorPosition()};
}

void FilteredLineEdit::restore(const EditState& state) {
  setText(state.text);
  if (state.selectionStart < 0) {
    setCursorPosition(state.cursor);
  } else if (state.cursor == state.selectionStart) {  // selected leftwards
    setSelection(state.selectionStart + state.selectionLength, -state.selectionLength);
  } else {
    setSelection(state.selectionStart, state.selectionLength);
  }
}

void FilteredLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
  // A click places the caret when the button is pressed; entering by mouse still selects all.
  selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    pasteLine(true);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
  if (selectOnRelease_ && !hasSelectedText()) selectAll();
  selectOnRelease_ = false;
}

void FilteredLineEdit::refuse() {
  QApplication::beep();
  emit inputRefused();
}

bool FilteredLineEdit::pressKey(int16_t code, const QString& character) {
  KeyDecision decision = filterKeyPress(code, utf8(text()), selection(), filter_);
  if (decision.clearText) clear();
  if (decision.moveFocus) {
    focusNextChild();
    return true;
  }
  bool typesCharacter = !character.isEmpty() && QChar::isPrint(character.toUcs4().front());
  if (decision.code == kKeySwallowed) return !typesCharacter;
  if (decision.code == kKeyEscape) return true;  // the field ignores Esc
  if (decision.code == kKeyBackspace) {
    backspace();
    return true;
  }
  if (typesCharacter) insert(character);
  return true;
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    pasteLine();
    event->accept();
    return;
  }
  int16_t editingKey = editingKeyCode(*event);
  if (editingKey == kKeyEnter && beforeComposition_) {
    // The Enter that confirms a composition only confirms it; the next one moves on.
    QGuiApplication::inputMethod()->commit();
    event->accept();
    return;
  }
  // Delete comes with the text 0x7f: an editing key like the arrows, not a character.
  bool typesNothing = event->text().isEmpty() || !event->text().front().isPrint();
  if (isShortcut(*event) || (editingKey == 0 && typesNothing)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  event->accept();
  if (editingKey != 0) {
    pressKey(editingKey, {});
    return;
  }
  for (const QString& character : characters(event->text())) {
    if (!pressKey(cp932FirstCharCode(utf8(character)), character)) refuse();
  }
}

void FilteredLineEdit::commit(const QString& committed) {
  // The committed characters arrive one key press each, on the field as it was before
  // the composition: what the filters refuse leaves it unchanged.
  if (beforeComposition_) restore(*std::exchange(beforeComposition_, std::nullopt));
  QString taken = filter_.digitsOnly ? qs(asciiDigits(utf8(committed))) : committed;
  bool refused = false;
  for (const QString& character : characters(taken)) {
    if (!pressKey(cp932FirstCharCode(utf8(character)), character)) refused = true;
  }
  if (refused) refuse();
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  bool composing = !event->preeditString().isEmpty();
  if (event->commitString().isEmpty()) {
    if (composing && !beforeComposition_) beforeComposition_ = editState();
    QLineEdit::inputMethodEvent(event);
    // A composition given up leaves the field as it was before.
    if (!composing && beforeComposition_) restore(*std::exchange(beforeComposition_, std::nullopt));
    return;
  }
  QInputMethodEvent endComposition;
  QLineEdit::inputMethodEvent(&endComposition);
  commit(event->commitString());
  if (composing) {
    beforeComposition_ = editState();
    QInputMethodEvent nextComposition(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&nextComposition);
  }
  event->accept();
}

QString FilteredLineEdit::singleLine(const QString& text) const {
  std::string line = firstLine(utf8(text));
  return qs(filter_.digitsOnly ? asciiDigits(line) : line);
}

void FilteredLineEdit::pasteLine(bool fromSelection) {
  QString line =
      singleLine(QGuiApplication::clipboard()->text(fromSelection ? QClipboard::Selection : QClipboard::Clipboard));
  if (!line.isEmpty()) insert(line);
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* action : menu->actions()) {
    if (isPasteAction(*action, *this)) connect(action, &QAction::triggered, this, [this] { pasteLine(); });
  }
  menu->popup(event->globalPos());
}

void FilteredLineEdit::dropEvent(QDropEvent* event) {
  QString dropped = event->mimeData()->text();
  QString line = singleLine(dropped);
  if (line == dropped) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData oneLine;
  oneLine.setText(line);
  QDropEvent drop(event->position(), event->possibleActions(), &oneLine, event->buttons(), event->modifiers());
  drop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&drop);
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
}

}  // namespace tavi::gui

#include "gui/entry/filtered_line_edit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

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

}  // namespace

FilteredLineEdit::FilteredLineEdit(int maxCharacters, FieldFilter filter, bool hiraganaInput, QWidget* parent)
    : QLineEdit(parent), filter_(filter) {
  setMaxLength(maxCharacters);
  if (hiraganaInput) {
    // Qt has no hint for the hiragana mode; the field leaves the input method on and unrestricted.
    setAttribute(Qt::WA_InputMethodEnabled, true);
    setInputMethodHints(Qt::ImhNone);
  }
}

TextSelection FilteredLineEdit::selection() const {
  if (!hasSelectedText()) return {static_cast<std::size_t>(text().left(cursorPosition()).toUcs4().size()), 0};
  QString before = text().left(selectionStart());
  return {static_cast<std::size_t>(before.toUcs4().size()), static_cast<std::size_t>(selectedText().toUcs4().size())};
}

void FilteredLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
  // A click places the caret when the button is pressed; entering by mouse still selects all.
  selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (selectOnRelease_ && !hasSelectedText()) selectAll();
  selectOnRelease_ = false;
}

void FilteredLineEdit::pressKey(int16_t code, const QString& character) {
  KeyDecision decision = filterKeyPress(code, utf8(text()), selection(), filter_);
  if (decision.clearText) clear();
  if (decision.moveFocus) {
    focusNextChild();
    return;
  }
  if (decision.code == kKeySwallowed || decision.code == kKeyEscape) return;  // the field ignores Esc
  if (decision.code == kKeyBackspace) {
    backspace();
    return;
  }
  if (character.isEmpty() || !QChar::isPrint(character.toUcs4().front())) return;  // nothing to type
  insert(character);
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
  int16_t editingKey = editingKeyCode(*event);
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
  for (const QString& character : characters(event->text())) pressKey(cp932FirstCharCode(utf8(character)), character);
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // The composition ends; its committed characters arrive as one key press each.
  QInputMethodEvent endComposition;
  QLineEdit::inputMethodEvent(&endComposition);
  for (const QString& character : characters(event->commitString()))
    pressKey(cp932FirstCharCode(utf8(character)), character);
  QInputMethodEvent nextComposition(event->preeditString(), event->attributes());
  QLineEdit::inputMethodEvent(&nextComposition);
  event->accept();
}

}  // namespace tavi::gui

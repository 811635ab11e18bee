#include "gui/store/initial_combo_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/entry/key_filters.h"
#include "core/platform/cp932.h"
#include "gui/platform/qt_text.h"

namespace tavi::gui {
namespace {

// The characters of a text that KasiraKeyFilter lets through.
QString passingCharacters(const QString& text) {
  QString kept;
  for (char32_t c : text.toUcs4()) {
    QString character = QString::fromUcs4(&c, 1);
    if (KasiraKeyFilter(cp932FirstCharCode(utf8(character))) != kKeySwallowed) kept += character;
  }
  return kept;
}

// True for a key press of characters. Not for shortcuts nor for keys without text or
// with a control character: Backspace, Tab, Enter and Esc pass the filter anyway, and
// Delete (whose text is 0x7f), arrows, Home and End are editing keys.
bool typesCharacters(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  return !event.text().isEmpty() && event.text().front().isPrint();
}

}  // namespace

InitialComboBox::InitialComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);  // the text is what was typed, never completed from the list
  // Romaji capitals are typed as plain keys: an input method's composition would turn
  // them into kana, which the filter drops, leaving the box empty.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void InitialComboBox::keyPressEvent(QKeyEvent* event) {
  QString kept = typesCharacters(*event) ? passingCharacters(event->text()) : event->text();
  if (kept == event->text()) {
    QComboBox::keyPressEvent(event);
    return;
  }
  event->accept();
  if (kept.isEmpty()) return;
  QKeyEvent filtered(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(), event->count());
  QComboBox::keyPressEvent(&filtered);
}

QVariant InitialComboBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled) return false;
  return QComboBox::inputMethodQuery(query);
}

void InitialComboBox::inputMethodEvent(QInputMethodEvent* event) {
  QString kept = passingCharacters(event->commitString());
  if (kept == event->commitString()) {
    QComboBox::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
  QComboBox::inputMethodEvent(&filtered);
  event->accept();
}

}  // namespace tavi::gui

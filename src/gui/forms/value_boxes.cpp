/*
 * Read-only display boxes: ValueBox shows one line from its first character whenever text is set
 * or focus arrives, and ProseBox shows plain text with no scroll bars.
 */
#include "gui/forms/value_boxes.h"

namespace tavi::gui {

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

void ValueBox::display(const QString& text) {
  setText(text);
  // setText leaves the cursor at the end, which would scroll a long value to its tail.
  setCursorPosition(0);
}

void ValueBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  setCursorPosition(0);
}

ProseBox::ProseBox(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  document()->setDocumentMargin(1);
}

void ProseBox::display(const QString& text) { setPlainText(text); }

}  // namespace tavi::gui

/*
 * Accessible text interface over a QTextEdit, answering a screen reader from the view's own text
 * cursor, document and layout. Offsets are document positions from 0 to characterCount(), and
 * every setter clamps into that range. Line queries use the laid-out lines found by lineAt; the
 * before and after queries step just outside the current line and reuse textAtOffset. Other
 * boundaries go to the base implementation. Selection and caret read and write the view's cursor,
 * so a reader's moves show in the view.
 */
#include "gui/platform/document_accessible.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

namespace tavi::gui {

DocumentAccessible::DocumentAccessible(QTextEdit* view) : QAccessibleWidget(view, QAccessible::Document) {}

QTextEdit& DocumentAccessible::view() const { return *static_cast<QTextEdit*>(widget()); }

void* DocumentAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The text interface is this object itself, reached through its second base class.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State DocumentAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = view().isReadOnly();
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

void DocumentAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  const QTextCursor cursor = view().textCursor();
  // There is only one selection, index 0. Any other index, or a cursor without a selection, leaves
  // both offsets at 0.
  if (selectionIndex != 0 || !cursor.hasSelection()) return;
  *startOffset = cursor.selectionStart();
  *endOffset = cursor.selectionEnd();
}

// The view has one text cursor, so there is at most one selection.
int DocumentAccessible::selectionCount() const { return view().textCursor().hasSelection() ? 1 : 0; }

// Adding a selection replaces the one selection rather than adding a second.
void DocumentAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void DocumentAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  QTextCursor cursor = view().textCursor();
  cursor.clearSelection();
  view().setTextCursor(cursor);
}

void DocumentAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  // Offsets are clamped: on a 120-character text, setSelection(0, -5, 999) selects 0..120. The
  // anchor is set first and the end with KeepAnchor, so a start after the end selects backwards.
  const int last = characterCount();
  QTextCursor cursor = view().textCursor();
  cursor.setPosition(std::clamp(startOffset, 0, last));
  cursor.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
  view().setTextCursor(cursor);
}

int DocumentAccessible::cursorPosition() const { return view().textCursor().position(); }

void DocumentAccessible::setCursorPosition(int position) {
  QTextCursor cursor = view().textCursor();
  cursor.setPosition(std::clamp(position, 0, characterCount()));
  view().setTextCursor(cursor);
}

// The document's text between two positions, a paragraph's end as a line break; only that
// stretch is copied, as a reader asks for a line at every move of the caret.
QString DocumentAccessible::text(int startOffset, int endOffset) const {
  const int last = characterCount();
  // An end past the text is cut to it, so text(100, 999) on 120 characters returns positions
  // 100..120.
  if (startOffset < 0 || endOffset < startOffset || startOffset > last) return {};
  QTextCursor stretch(view().document());
  stretch.setPosition(startOffset);
  stretch.setPosition(std::min(endOffset, last), QTextCursor::KeepAnchor);
  QString text = stretch.selectedText();
  // Paragraph ends become line breaks and no-break spaces become plain spaces, so the reader gets
  // ordinary text.
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::Nbsp, QLatin1Char(' '));
  return text;
}

bool DocumentAccessible::lineAt(int offset, int* start, int* end) const {
  // An offset off the text gives an invalid block, and the check below returns false for it either
  // way.
  const QTextBlock block = view().document()->findBlock(offset);
  if (offset < 0 || offset > characterCount() || !block.isValid() || !block.layout()) return false;
  // lineForTextPosition takes a position within the block, hence the subtraction.
  const QTextLine line = block.layout()->lineForTextPosition(offset - block.position());
  if (!line.isValid()) {  // a block not laid out: the whole paragraph
    *start = block.position();
    *end = block.position() + block.length();
  } else {
    *start = block.position() + line.textStart();
    *end = block.position() + line.textStart() + line.textLength();
    // The last line of a block takes the paragraph end as well, so lines tile the text. A block at
    // 10 holding 20 characters, laid out as 12 and 8, gives [10,22) and [22,31). The cut below
    // drops the document's closing end from the final line.
    if (line.lineNumber() == block.layout()->lineCount() - 1) ++*end;  // with the paragraph's end
  }
  *end = std::min(*end, characterCount());
  return true;
}

QString DocumentAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary)
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
  *startOffset = *endOffset = -1;
  int start = 0, end = 0;
  // On failure both offsets stay -1 and the text is empty.
  if (!lineAt(offset, &start, &end)) return {};
  *startOffset = start;
  *endOffset = end;
  return text(start, end);
}

QString DocumentAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary)
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
  *startOffset = *endOffset = -1;
  int start = 0, end = 0;
  // The previous line is the one holding the position just before this line's start; the first
  // line, which starts at 0, has none.
  if (!lineAt(offset, &start, &end) || start == 0) return {};
  return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString DocumentAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary)
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
  *startOffset = *endOffset = -1;
  int start = 0, end = 0;
  // The next line starts where this one ends; a line ending at characterCount is the last.
  if (!lineAt(offset, &start, &end) || end >= characterCount()) return {};
  return textAtOffset(end, boundaryType, startOffset, endOffset);
}

// QTextDocument counts its closing paragraph separator; leaving it out makes characterCount the
// caret position after the last character.
int DocumentAccessible::characterCount() const { return view().document()->characterCount() - 1; }

QRect DocumentAccessible::characterRect(int offset) const {
  QTextCursor cursor(view().document());
  cursor.setPosition(std::clamp(offset, 0, characterCount()));
  QRect place = view().cursorRect(cursor);
  cursor.movePosition(QTextCursor::NextCharacter);
  const QRect next = view().cursorRect(cursor);
  // The cursor rectangle is a thin caret. It is widened to the next caret when that is on the same
  // line further right, so carets at x 40 and 48 give 40..47. At a line's end the caret width
  // stays.
  if (next.top() == place.top() && next.left() > place.left()) place.setRight(next.left() - 1);
  // cursorRect is in viewport coordinates; the reader is given screen coordinates.
  return QRect(view().viewport()->mapToGlobal(place.topLeft()), place.size());
}

int DocumentAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = view().viewport()->mapFromGlobal(point);
  // A point outside the visible viewport gives -1, not the nearest position.
  if (!view().viewport()->rect().contains(local)) return -1;
  return view().cursorForPosition(local).position();
}

// Only the start is shown. The view's caret is moved there because ensureCursorVisible scrolls to
// the caret.
void DocumentAccessible::scrollToSubstring(int startIndex, int) {
  QTextCursor cursor(view().document());
  cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
  view().setTextCursor(cursor);
  view().ensureCursorVisible();
}

QString DocumentAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // No attributes are told: one run over the whole text.
  *startOffset = offset < 0 ? -1 : 0;
  *endOffset = offset < 0 ? -1 : characterCount();
  return {};
}

}  // namespace tavi::gui

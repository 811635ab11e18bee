#pragma once
// A read-only rich-text view (the help) as a screen reader meets a document: the role of a
// document, its text read by character, word, line (as laid out in the view), sentence or
// paragraph, its caret and selection those of the view, its characters' places on screen.
#include <QAccessibleWidget>

class QTextEdit;

namespace tavi::gui {

class DocumentAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DocumentAccessible(QTextEdit* view);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  // The text is the document's content: the view's viewport and scroll bars are not told.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QTextEdit& view() const;
  // The laid-out line holding offset, as [start, end) in the document; false off the text.
  bool lineAt(int offset, int* start, int* end) const;
};

}  // namespace tavi::gui

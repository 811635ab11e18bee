#pragma once
// The read-only boxes the result windows show their values in.
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavi::gui {

// One line: a name, a number or a phrase, shown from its first character whatever has
// the focus (a 20-character name ends in blanks that would otherwise fill the box).
class ValueBox final : public QLineEdit {
  Q_OBJECT

 public:
  explicit ValueBox(QWidget* parent);
  void display(const QString& text);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

// Several lines of text, wrapped to the box, without scroll bars.
class ProseBox final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ProseBox(QWidget* parent);
  void display(const QString& text);
};

}  // namespace tavi::gui

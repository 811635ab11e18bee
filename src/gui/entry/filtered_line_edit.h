#pragma once
// An entry field with the keystroke filters: its whole text is selected when it gets
// the focus, by keyboard or by mouse, every typed or committed character goes through the filters of its byte
// limit and digit setting, and Enter moves to the next control in tab order. It stays
// one line: a pasted or dropped text keeps its first line, without control characters.
#include <QLineEdit>
#include <cstdint>
#include <optional>

#include "core/entry/key_filters.h"

namespace tavi::gui {

class FilteredLineEdit final : public QLineEdit {
  Q_OBJECT

 public:
  // maxCharacters bounds every way text gets in, pasting included; the filter acts on
  // key presses and input-method commits. Digit fields take no composition: the input
  // method is off while they have the focus. Hiragana fields leave it free to type Japanese.
  FilteredLineEdit(int maxCharacters, FieldFilter filter, bool hiraganaInput, QWidget* parent);

  // A digit field tells the input method it takes none (QLineEdit alone would say it does).
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  using QLineEdit::inputMethodQuery;

 signals:
  // A typed or committed character was refused by the filters; the field beeps.
  void inputRefused();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The text and selection, to put back what a composition replaced.
  struct EditState {
    QString text;
    int selectionStart;  // -1 without a selection
    int selectionLength;
    int cursor;
  };
  EditState editState() const;
  void restore(const EditState& state);

  // One key press of a character code; `character` is typed when the filters let it through.
  // False when the filters swallowed a character.
  bool pressKey(int16_t code, const QString& character);
  void commit(const QString& committed);
  void refuse();
  // Pastes the clipboard (or the X11 selection) as one line.
  void pasteLine(bool fromSelection = false);
  QString singleLine(const QString& text) const;
  TextSelection selection() const;

  FieldFilter filter_;
  bool selectOnRelease_ = false;
  std::optional<EditState> beforeComposition_;  // set while a composition is shown
};

}  // namespace tavi::gui

#pragma once
// An entry field with the keystroke filters: its whole text is selected when it gets
// the focus, by keyboard or by mouse, every typed or committed character goes through the filters of its byte
// limit and digit setting, and Enter moves to the next control in tab order.
#include <QLineEdit>
#include <cstdint>

#include "core/entry/key_filters.h"

namespace tavi::gui {

class FilteredLineEdit final : public QLineEdit {
  Q_OBJECT

 public:
  // maxCharacters bounds every way text gets in, pasting included; the filter acts on
  // key presses only. Hiragana fields leave the input method free to type Japanese.
  FilteredLineEdit(int maxCharacters, FieldFilter filter, bool hiraganaInput, QWidget* parent);

  const FieldFilter& filter() const { return filter_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // One key press of a character code; `character` is typed when the filters let it through.
  void pressKey(int16_t code, const QString& character);
  TextSelection selection() const;

  FieldFilter filter_;
  bool selectOnRelease_ = false;
};

}  // namespace tavi::gui

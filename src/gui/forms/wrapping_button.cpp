/*
 * Push button painted in two passes so its caption can wrap: the style draws the button without
 * text, then the caption is drawn centred and word-wrapped inside the contents rectangle.
 */
#include "gui/forms/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tavi::gui {

WrappingButton::WrappingButton(QWidget* parent) : QPushButton(parent) {}

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Cleared so the style draws only the button face; otherwise the caption would appear twice.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(), QPalette::ButtonText);
}

}  // namespace tavi::gui

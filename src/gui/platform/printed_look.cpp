#include "gui/platform/printed_look.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <optional>

namespace tavi::gui {
namespace {

// Below this a text is no longer readable on paper; a box that still cannot hold its
// text shows as much as fits at this size.
constexpr int kSmallestPixels = 5;
constexpr double kSmallestPoints = 4;

// The font one step smaller, or nothing at the smallest size. The windows size their
// fonts in pixels; a font in points is handled too.
std::optional<QFont> smaller(QFont font) {
  if (font.pixelSize() > 0) {
    if (font.pixelSize() <= kSmallestPixels) return std::nullopt;
    font.setPixelSize(font.pixelSize() - 1);
  } else {
    if (font.pointSizeF() <= kSmallestPoints) return std::nullopt;
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  return font;
}

// Shrinks the box's font until `fits` holds or the smallest size is reached.
template <typename Fits>
void shrinkUntil(QWidget& box, Fits fits) {
  while (!fits()) {
    std::optional<QFont> font = smaller(box.font());
    if (!font) return;
    box.setFont(*font);
  }
}

// The end of the text lies inside the box, which shows its text from the top.
bool showsWholeText(QPlainTextEdit& box) {
  QTextCursor end(box.document());
  end.movePosition(QTextCursor::End);
  return box.cursorRect(end).bottom() < box.viewport()->height();
}

// The width a line edit gives its text, as it lays it out: its contents inside the frame,
// less the text margins and the two pixels it keeps on each side.
int textWidth(const QLineEdit& box) {
  QStyleOptionFrame frame;
  frame.initFrom(&box);
  frame.rect = box.contentsRect();
  frame.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
  QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box);
  return contents.marginsRemoved(box.textMargins()).width() - 2 * 2;
}

}  // namespace

PrintedLook::PrintedLook(QWidget& window, const QList<QWidget*>& buttons)
    : buttons_(buttons), focus_(window.focusWidget()) {
  if (focus_) focus_->clearFocus();
  for (QWidget* button : buttons_) button->setVisible(false);
  for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
    if (view->isVisible()) unselect(*view);
  for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>())
    if (box->isVisible()) fit(*box);
  for (QLineEdit* box : window.findChildren<QLineEdit*>())
    if (box->isVisible()) fit(*box);
}

PrintedLook::~PrintedLook() {
  for (QWidget* button : buttons_) button->setVisible(true);
  for (const GridSelection& grid : grids_)
    if (grid.view && grid.view->selectionModel())
      grid.view->selectionModel()->select(grid.selection, QItemSelectionModel::ClearAndSelect);
  for (const FittedBox& fitted : boxes_) {
    if (!fitted.box) continue;
    fitted.box->setFont(fitted.ownFont ? fitted.font : QFont());  // an empty font inherits again
    if (auto* area = qobject_cast<QAbstractScrollArea*>(fitted.box.data())) {
      area->setVerticalScrollBarPolicy(fitted.verticalPolicy);
      area->setHorizontalScrollBarPolicy(fitted.horizontalPolicy);
      area->verticalScrollBar()->setValue(fitted.scrolledTo);
    }
  }
  if (focus_) focus_->setFocus(Qt::OtherFocusReason);
}

void PrintedLook::unselect(QAbstractItemView& view) {
  // Without the focus a view draws no frame around its current cell; what stays
  // highlighted is the selection.
  if (!view.selectionModel()) return;
  grids_.append({&view, view.selectionModel()->selection()});
  view.selectionModel()->clearSelection();
}

void PrintedLook::fit(QPlainTextEdit& box) {
  boxes_.append({&box, box.font(), box.testAttribute(Qt::WA_SetFont), box.verticalScrollBarPolicy(),
                 box.horizontalScrollBarPolicy(), box.verticalScrollBar()->value()});
  box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box.verticalScrollBar()->setValue(0);
  shrinkUntil(box, [&box] { return showsWholeText(box); });
}

void PrintedLook::fit(QLineEdit& box) {
  // Trailing blanks (of a 20-character name) show nothing and need no room.
  QString text = box.displayText();
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  boxes_.append({&box, box.font(), box.testAttribute(Qt::WA_SetFont), Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded, 0});
  shrinkUntil(box, [&box, &text] { return box.fontMetrics().horizontalAdvance(text) <= textWidth(box); });
}

}  // namespace tavi::gui

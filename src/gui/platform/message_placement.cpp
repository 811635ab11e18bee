#include "gui/platform/message_placement.h"

#include <algorithm>

namespace tavi::gui {
namespace {

constexpr int kGap = 8;  // pixels between the box and the control it leaves in view

// Moves the rectangle the least needed to lie inside `available` (its top left kept in
// view when it is the larger).
QRect keptWithin(QRect rect, const QRect& available) {
  rect.moveLeft(std::max(available.left(), std::min(rect.left(), available.right() - rect.width() + 1)));
  rect.moveTop(std::max(available.top(), std::min(rect.top(), available.bottom() - rect.height() + 1)));
  return rect;
}

}  // namespace

QRect placeClearOf(QRect box, const QRect& keepClear, const QRect& available) {
  if (!box.intersects(keepClear)) return box;
  QRect below = box;
  below.moveTop(keepClear.bottom() + 1 + kGap);
  if (below.bottom() <= available.bottom()) return keptWithin(below, available);
  QRect above = box;
  above.moveBottom(keepClear.top() - 1 - kGap);
  if (above.top() >= available.top()) return keptWithin(above, available);
  // Neither fits whole: beside the control, on the side with more room.
  QRect beside = box;
  if (keepClear.left() - available.left() > available.right() - keepClear.right())
    beside.moveRight(keepClear.left() - 1 - kGap);
  else
    beside.moveLeft(keepClear.right() + 1 + kGap);
  return keptWithin(beside, available);
}

}  // namespace tavi::gui

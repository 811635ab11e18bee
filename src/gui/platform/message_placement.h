#pragma once
// Where a message box goes so that it leaves a control in view: the field a refusal
// names stays visible beside the box that names it.
#include <QRect>

namespace tavi::gui {

// `box` as placed by default (centred over its window), moved below or else above
// `keepClear` when the two overlap, and kept within `available`; unchanged when they
// do not overlap. All rectangles in global coordinates.
QRect placeClearOf(QRect box, const QRect& keepClear, const QRect& available);

}  // namespace tavi::gui

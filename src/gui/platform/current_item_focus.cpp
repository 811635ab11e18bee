/*
 * Event filter that holds an item view's current index in kept_ while the focus is elsewhere,
 * clearing the view's own, and restores it, selected, on FocusIn. current() falls back to kept_,
 * so readers see the same item either way. A connection to the model moves kept_ off rows that are
 * about to be removed.
 */
#include "gui/platform/current_item_focus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>

namespace tavi::gui {

CurrentItemWithFocus::CurrentItemWithFocus(QAbstractItemView& view) : view_(view) {
  view.installEventFilter(this);
  connect(view.model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex&, int first, int last) {
            // Only a kept item inside [first, last] moves. Removing rows 3–5 with row 4 kept moves
            // it to row 2. Removing rows 0–2 points it at row 3, which the persistent index then
            // follows to row 0.
            if (!kept_.isValid() || kept_.row() < first || kept_.row() > last) return;
            kept_ = view_.model()->index(first > 0 ? first - 1 : last + 1, kept_.column());
          });
}

QModelIndex CurrentItemWithFocus::current() const {
  const QModelIndex current = view_.currentIndex();
  return current.isValid() ? current : QModelIndex(kept_);
}

void CurrentItemWithFocus::keep(const QModelIndex& index) { kept_ = index; }

void CurrentItemWithFocus::putAsideUnlessFocused() {
  if (!view_.hasFocus()) putAside();
}

void CurrentItemWithFocus::putAside() {
  if (!view_.currentIndex().isValid()) return;
  kept_ = view_.currentIndex();  // kept first: the view's current item stays the same for its readers
  view_.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void CurrentItemWithFocus::giveBack() {
  if (!kept_.isValid() || view_.currentIndex().isValid()) return;
  const QModelIndex item = kept_;
  // Emptied before setCurrentIndex, so current() afterwards reads only the view's own index.
  kept_ = QPersistentModelIndex();
  view_.selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
}

bool CurrentItemWithFocus::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    giveBack();
  } else if (event->type() == QEvent::FocusOut) {
    const QWidget* now = QApplication::focusWidget();
    // Focus going to a popup such as the context menu, or to a child of the view such as a cell
    // editor, leaves the current item in place.
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !(now && view_.isAncestorOf(now)))
      putAside();
  }
  return false;
}

}  // namespace tavi::gui

#pragma once
// Qt's item views tell a screen reader that their current item has the focus even while
// another control has it. This keeps a view's current item aside while the focus is
// outside the view (its own cell editor and context menu count as inside) and gives it
// back, selected, when the focus returns. An item kept aside whose row goes moves to a
// neighbouring row, as Qt's own current item does.
#include <QObject>
#include <QPersistentModelIndex>
#include <memory>

class QAbstractItemView;

namespace tavi::gui {

class CurrentItemWithFocus final : public QObject {
 public:
  // Watches the view (and its model as it is now) until it is destroyed itself; its owner
  // destroys it before the view, whose own destruction moves the focus.
  explicit CurrentItemWithFocus(QAbstractItemView& view);

  // The view's current item, or the one kept aside for it.
  QModelIndex current() const;
  // Keeps `index` aside as the item to come back to, while the view has not the focus.
  void keep(const QModelIndex& index);
  // Puts the view's current item aside now, if the view has not the focus.
  void putAsideUnlessFocused();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void putAside();
  void giveBack();

  QAbstractItemView& view_;
  QPersistentModelIndex kept_;
};

}  // namespace tavi::gui

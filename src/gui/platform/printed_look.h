#pragma once
// A window as its printout shows it, for as long as this object lives: the listed buttons
// hidden; no focus frame, text cursor or highlighted current cell; every text box holding
// its whole text without scroll bars, in a smaller size where it does not fit otherwise.
// Afterwards everything is as before, except that every listed button is visible.
#include <QFont>
#include <QItemSelection>
#include <QList>
#include <QPointer>

class QAbstractItemView;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tavi::gui {

class PrintedLook {
 public:
  PrintedLook(QWidget& window, const QList<QWidget*>& buttons);
  ~PrintedLook();
  PrintedLook(const PrintedLook&) = delete;
  PrintedLook& operator=(const PrintedLook&) = delete;

 private:
  // What a text box had before its text was fitted.
  struct FittedBox {
    QPointer<QWidget> box;
    QFont font;
    bool ownFont;  // a font of its own, not the window's
    Qt::ScrollBarPolicy verticalPolicy, horizontalPolicy;
    int scrolledTo;
  };
  struct GridSelection {
    QPointer<QAbstractItemView> view;
    QItemSelection selection;
  };

  void fit(QPlainTextEdit& box);
  void fit(QLineEdit& box);
  void unselect(QAbstractItemView& view);

  QList<QWidget*> buttons_;
  QPointer<QWidget> focus_;
  QList<FittedBox> boxes_;
  QList<GridSelection> grids_;
};

}  // namespace tavi::gui

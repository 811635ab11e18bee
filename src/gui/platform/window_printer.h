#pragma once
// Printing a window's current image: the client area as shown, with the listed
// buttons hidden, one page on the default printer, no dialog.
#include <QImage>
#include <QList>
#include <QString>

class QWidget;

namespace tavi::gui {

class MessageBoxes;

class WindowPrinter {
 public:
  virtual ~WindowPrinter() = default;
  // Every listed button is visible afterwards, also one that was hidden before.
  virtual void PrintWindow(QWidget& window, const QList<QWidget*>& buttons) = 0;
};

// The window's client area with the buttons hidden; the buttons are shown again after.
QImage windowImage(QWidget& window, const QList<QWidget*>& buttons);

// Prints on the default printer; without one, saves the page as a PDF file in the
// documents folder and says where.
class QtWindowPrinter final : public WindowPrinter {
 public:
  QtWindowPrinter(MessageBoxes& messages, QString pdfFolder);

  void PrintWindow(QWidget& window, const QList<QWidget*>& buttons) override;

  // The user's documents folder.
  static QString documentsFolder();

 private:
  MessageBoxes& messages_;
  QString pdfFolder_;
};

}  // namespace tavi::gui

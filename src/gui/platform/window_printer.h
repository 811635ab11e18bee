#pragma once
// Printing a window: its client area as shown, with the listed buttons hidden, drawn
// (not photographed) onto one page of the default printer, so its texts stay text; and
// printing a grid's rows over as many pages as they need.
#include <QList>
#include <QString>
#include <functional>

class QDateTime;
class QPrinter;
class QWidget;

namespace tavi::gui {

class MessageBoxes;
class SpreadGrid;
struct GridPrintSettings;

class WindowPrinter {
 public:
  virtual ~WindowPrinter() = default;
  // Every listed button is visible afterwards, also one that was hidden before.
  virtual void PrintWindow(QWidget& window, const QList<QWidget*>& buttons) = 0;
  // The grid's shown columns, with its header, footer, grid lines and border.
  virtual void PrintGrid(SpreadGrid& grid, const GridPrintSettings& settings) = 0;
};

// Draws the window on one page, scaled to fit it with its proportions kept, at the top
// left; the buttons are hidden only during the call and shown again after, in the same
// order. False when the page could not be drawn.
bool paintWindowPage(QPrinter& printer, QWidget& window, const QList<QWidget*>& buttons);

// The name of the PDF saved in place of a printout: the caption (without characters a
// file name cannot hold) and the time, as "文章化 2026-12-13 10.45.12.pdf".
QString pdfFileName(const QString& caption, const QDateTime& time);

// Prints on the default printer without a dialog; without one, saves the page as a PDF
// file in the documents folder and says where.
class QtWindowPrinter final : public WindowPrinter {
 public:
  QtWindowPrinter(MessageBoxes& messages, QString pdfFolder);

  void PrintWindow(QWidget& window, const QList<QWidget*>& buttons) override;
  void PrintGrid(SpreadGrid& grid, const GridPrintSettings& settings) override;

  // The user's documents folder.
  static QString documentsFolder();

 private:
  // Runs `paint` on the default printer, or on a PDF named after the caption.
  void print(const QString& caption, const std::function<bool(QPrinter&)>& paint);

  MessageBoxes& messages_;
  QString pdfFolder_;
};

}  // namespace tavi::gui

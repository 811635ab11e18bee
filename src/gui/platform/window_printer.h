#pragma once
// Printing a window: its client area as shown, with the listed buttons hidden, drawn
// (not photographed) onto one page of the default printer, so its texts stay text; printing
// a grid's rows over as many pages as they need; and saving a reading's report (鑑定書).
#include <QList>
#include <QString>
#include <functional>

class QDateTime;
class QPagedPaintDevice;
class QWidget;

namespace tavi {
struct Reading;
}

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
  // The report of the reading as a PDF file the user names, over the window.
  virtual void SaveReport(QWidget& window, const Reading& reading) = 0;
};

// Draws the window on one page, scaled to fit it with its proportions kept, at the top
// left, as PrintedLook shows it: the buttons hidden, every text whole, no focus frame or
// highlighted cell; all only during the call. False when the page could not be drawn.
bool paintWindowPage(QPagedPaintDevice& printer, QWidget& window, const QList<QWidget*>& buttons);

// The name of the PDF saved in place of a printout: the caption (without characters a
// file name cannot hold) and the time, as "文章化 2026-12-13 10.45.12.pdf".
QString pdfFileName(const QString& caption, const QDateTime& time);

// Asks where to save a file, proposing a path; an empty answer cancels.
using SavePathChooser = std::function<QString(QWidget& parent, const QString& proposedPath)>;

// The file dialog of the platform, for PDF files.
QString askPdfPath(QWidget& parent, const QString& proposedPath);

// Prints on the default printer without a dialog; without one, saves the page as a PDF
// file in the documents folder and says where. Saves a report where the chooser says,
// proposing its name in the documents folder.
class QtWindowPrinter final : public WindowPrinter {
 public:
  QtWindowPrinter(MessageBoxes& messages, QString pdfFolder, SavePathChooser choosePath = askPdfPath);

  void PrintWindow(QWidget& window, const QList<QWidget*>& buttons) override;
  void PrintGrid(SpreadGrid& grid, const GridPrintSettings& settings) override;
  void SaveReport(QWidget& window, const Reading& reading) override;

  // The user's documents folder.
  static QString documentsFolder();

 private:
  // Runs `paint` on the default printer, or on a PDF named after the caption.
  void print(const QString& caption, const std::function<bool(QPagedPaintDevice&)>& paint);

  MessageBoxes& messages_;
  QString pdfFolder_;
  SavePathChooser choosePath_;
};

}  // namespace tavi::gui

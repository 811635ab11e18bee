/*
 * Draws a window onto a paged device by recording it into a QPicture and replaying that scaled to
 * fit one page. print() sends such a page to the default printer, or, when there is none, into an
 * in-memory PDF saved under a time-stamped name in the PDF folder, and then tells the user where
 * it went or why it failed. SaveReport asks the chooser for a path, then builds and writes the
 * reading's report under the hourglass. PrintGrid passes the grid on to printGridJob along with
 * the same messages and folder.
 */
#include "gui/platform/window_printer.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

#include "core/platform/file_name_text.h"
#include "core/report/report_model.h"
#include "gui/platform/grid_print_job.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/pdf_in_memory.h"
#include "gui/platform/printed_look.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/spread_grid.h"
#include "gui/platform/window_titles.h"
#include "report/report_pdf.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr qreal kLeastMargin = 10;  // millimetres around a printed window

// The hourglass while the pages are made; gone before any message.
bool whileBusy(const std::function<bool()>& work) {
  // The cursor is restored as soon as work returns, so a warning or notice shown by the caller
  // afterwards appears under the normal cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool done = work();
  QApplication::restoreOverrideCursor();
  return done;
}

}  // namespace

bool paintWindowPage(QPagedPaintDevice& printer, QWidget& window, const QList<QWidget*>& buttons) {
  // Qt renders a widget straight onto a printer only as a picture of pixels; recorded
  // into a QPicture first, its drawing commands, texts included, reach the page as they are.
  QPicture drawing;
  {
    // The inner scope ends PrintedLook once the recording is done, so the window returns to its
    // normal look before any page is painted.
    PrintedLook printed(window, buttons);
    window.render(&drawing, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }

  // Margins of at least 10 mm, or the printer's own where they are wider: the thin
  // default ones lie inside many printers' unprintable border.
  const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
  // The margins are set before begin() so that the viewport read below already lies inside them.
  printer.setPageMargins(QMarginsF(std::max(margins.left(), kLeastMargin), std::max(margins.top(), kLeastMargin),
                                   std::max(margins.right(), kLeastMargin), std::max(margins.bottom(), kLeastMargin)),
                         QPageLayout::Millimeter);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QRect page = painter.viewport();
  QSize size = window.size();
  // Fits the whole window while keeping its proportions; e.g. a 4800x6600 viewport and a 600x400
  // window give min(8, 16.5) = 8, and with the picture at 96 dpi and the printer at 1200 dpi the
  // factor becomes 8 * 96 / 1200 = 0.64.
  qreal scale = std::min(qreal(page.width()) / size.width(), qreal(page.height()) / size.height());
  // A picture plays back at its physical size: undo the printer's finer resolution.
  scale *= qreal(drawing.logicalDpiX()) / printer.logicalDpiX();
  painter.translate(page.topLeft());
  painter.scale(scale, scale);
  painter.drawPicture(0, 0, drawing);
  // The result of end() is returned, so a page that could not be finished counts as not drawn.
  return painter.end();
}

QString pdfFileName(const QString& caption, const QDateTime& time) {
  // The caption loses its padding blanks and any characters a file name cannot hold; the time uses
  // dots between its parts.
  QString name = qs(fileNameSafe(utf8(unpaddedCaption(caption))));
  return QStringLiteral("%1 %2.pdf").arg(name, time.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")));
}

QString askPdfPath(QWidget& parent, const QString& proposedPath) {
  return QFileDialog::getSaveFileName(&parent, qs(captions::kSaveReportCaption), proposedPath,
                                      QStringLiteral("PDF (*.pdf)"));
}

QtWindowPrinter::QtWindowPrinter(MessageBoxes& messages, QString pdfFolder, SavePathChooser choosePath)
    : messages_(messages), pdfFolder_(std::move(pdfFolder)), choosePath_(std::move(choosePath)) {}

QString QtWindowPrinter::documentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void QtWindowPrinter::PrintWindow(QWidget& window, const QList<QWidget*>& buttons) {
  // window.window() supplies the top-level window's title even when a child widget is printed, so
  // the document or PDF is named after the window's caption.
  print(window.window()->windowTitle(),
        [&](QPagedPaintDevice& printer) { return paintWindowPage(printer, window, buttons); });
}

void QtWindowPrinter::PrintGrid(SpreadGrid& grid, const GridPrintSettings& settings) {
  printGridJob(grid, settings, messages_, pdfFolder_);
}

void QtWindowPrinter::SaveReport(QWidget& window, const Reading& reading) {
  // The date is read once, so the proposed file name and the report's contents carry the same day.
  const QDate today = QDate::currentDate();
  const report::CalendarDate date{today.year(), today.month(), today.day()};
  // The folder is created first so that the chooser can open in it.
  QDir().mkpath(pdfFolder_);
  QString path = choosePath_(window, QDir(pdfFolder_).filePath(qs(report::reportFileName(reading, date))));
  if (path.isEmpty()) return;
  std::optional<WholeFileFailure> failure;
  // whileBusy's result goes unused: the failure is kept outside so that the warning appears only
  // after the cursor has been restored.
  whileBusy([&] {
    failure = report::writeReportPdf(report::buildReport(reading, date), path);
    return !failure;
  });
  if (failure) messages_.ShowWarning(pdfNotSavedText(captions::kReportNotSaved, *failure, path));
}

void QtWindowPrinter::print(const QString& caption, const std::function<bool(QPagedPaintDevice&)>& paint) {
  auto paintBusy = [&paint](QPagedPaintDevice& printer) { return whileBusy([&] { return paint(printer); }); };
  QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (!defaultPrinter.isNull()) {
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(caption);
    // The result is ignored, so no message follows a printout.
    paintBusy(printer);  // printing errors are the platform's to report
    return;
  }

  QDir().mkpath(pdfFolder_);
  QString path = QDir(pdfFolder_).filePath(pdfFileName(caption, QDateTime::currentDateTime()));
  PdfInMemory pdf(caption);
  // Nothing is written when the page could not be drawn; the warning still names the path that was
  // meant.
  if (!paintBusy(pdf.pages())) {
    messages_.ShowWarning(qs(captions::kPdfNotSaved) + QDir::toNativeSeparators(path));
  } else if (auto failure = pdf.saveAs(path)) {
    messages_.ShowWarning(pdfNotSavedText(captions::kPdfNotSaved, *failure, path));
  } else {
    messages_.ShowInformation(qs(captions::kSavedAsPdf) + QDir::toNativeSeparators(path));
  }
}

}  // namespace tavi::gui

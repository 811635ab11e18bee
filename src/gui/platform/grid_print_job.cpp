#include "gui/platform/grid_print_job.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include "gui/platform/job_progress.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/pdf_in_memory.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/spread_grid.h"
#include "gui/platform/window_printer.h"
#include "gui/platform/window_titles.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr int kShowAfterMilliseconds = 400;  // a page or two prints without a window flashing up

}  // namespace

GridPrintResult printWithProgress(QPagedPaintDevice& printer, SpreadGrid& grid, const GridPrintSettings& settings) {
  QWidget* window = grid.window();
  QProgressDialog progress(window);
  progress.setObjectName(QStringLiteral("printProgress"));
  progress.setWindowTitle(unpaddedCaption(window->windowTitle()));
  progress.setMinimumWidth(widthShowingTitle(progress));
  nameProgressBar(progress, captions::kPrintProgressName);
  progress.setCancelButtonText(settings.abortMessage.isEmpty() ? qs(captions::kPrintCancel) : settings.abortMessage);
  progress.setWindowModality(Qt::WindowModal);  // the window repaints, but takes no clicks meanwhile
  progress.setMinimumDuration(kShowAfterMilliseconds);
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  window->setCursor(Qt::WaitCursor);
  // A screen reader hears the label and the bar change: they move on every tenth of the
  // pages and at the last one, not at every page.
  ProgressSteps steps;
  int pages = grid.printOn(printer, settings, [&](int page, int count) {
    if (steps.due(page, count)) {
      progress.setMaximum(count);
      progress.setLabelText(qs(captions::kPrintProgress).arg(page).arg(count));
      progress.setValue(page - 1);
    }
    // Once shown, the pending events run, the cancel button's among them; before that, only
    // what is no user input runs (painting, the timer that shows the window), so nothing
    // starts twice.
    QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !progress.wasCanceled();
  });
  window->unsetCursor();
  if (progress.wasCanceled()) return GridPrintResult::Cancelled;
  return pages > 0 ? GridPrintResult::Printed : GridPrintResult::Failed;
}

void printGridJob(SpreadGrid& grid, const GridPrintSettings& settings, MessageBoxes& messages,
                  const QString& pdfFolder) {
  const QString caption = grid.window()->windowTitle();
  QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (!defaultPrinter.isNull()) {
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(caption);
    // Other printing errors are the platform's to report.
    if (printWithProgress(printer, grid, settings) == GridPrintResult::Cancelled)
      messages.ShowInformation(qs(captions::kPrintCancelled));
    return;
  }

  QDir().mkpath(pdfFolder);
  const QString path = QDir(pdfFolder).filePath(pdfFileName(caption, QDateTime::currentDateTime()));
  PdfInMemory pdf(settings.jobName.isEmpty() ? caption : settings.jobName);
  switch (printWithProgress(pdf.pages(), grid, settings)) {
    case GridPrintResult::Cancelled: messages.ShowInformation(qs(captions::kPrintCancelled)); return;
    case GridPrintResult::Failed:
      messages.ShowWarning(qs(captions::kPdfNotSaved) + QDir::toNativeSeparators(path));
      return;
    case GridPrintResult::Printed: break;
  }
  if (auto failure = pdf.saveAs(path)) {
    messages.ShowWarning(pdfNotSavedText(captions::kPdfNotSaved, *failure, path));
    return;
  }
  messages.ShowInformation(qs(captions::kSavedAsPdf) + QDir::toNativeSeparators(path));
}

}  // namespace tavi::gui

#include "gui/platform/window_printer.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

#include "gui/platform/grid_print_job.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/spread_grid.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {

bool paintWindowPage(QPrinter& printer, QWidget& window, const QList<QWidget*>& buttons) {
  // Qt renders a widget straight onto a printer only as a picture of pixels; recorded
  // into a QPicture first, its drawing commands, texts included, reach the page as they are.
  QPointer<QWidget> focus = window.focusWidget();  // hiding a focused button moves the focus on
  for (QWidget* button : buttons) button->setVisible(false);
  QPicture drawing;
  window.render(&drawing, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
  for (QWidget* button : buttons) button->setVisible(true);
  if (focus) focus->setFocus(Qt::OtherFocusReason);

  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QRect page = painter.viewport();
  QSize size = window.size();
  qreal scale = std::min(qreal(page.width()) / size.width(), qreal(page.height()) / size.height());
  // A picture plays back at its physical size: undo the printer's finer resolution.
  scale *= qreal(drawing.logicalDpiX()) / printer.logicalDpiX();
  painter.translate(page.topLeft());
  painter.scale(scale, scale);
  painter.drawPicture(0, 0, drawing);
  return painter.end();
}

QString pdfFileName(const QString& caption, const QDateTime& time) {
  QString name = caption;
  name.replace(QRegularExpression(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])")), QStringLiteral("_"));
  return QStringLiteral("%1 %2.pdf").arg(name.trimmed(), time.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")));
}

QtWindowPrinter::QtWindowPrinter(MessageBoxes& messages, QString pdfFolder)
    : messages_(messages), pdfFolder_(std::move(pdfFolder)) {}

QString QtWindowPrinter::documentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void QtWindowPrinter::PrintWindow(QWidget& window, const QList<QWidget*>& buttons) {
  print(window.window()->windowTitle(), [&](QPrinter& printer) { return paintWindowPage(printer, window, buttons); });
}

void QtWindowPrinter::PrintGrid(SpreadGrid& grid, const GridPrintSettings& settings) {
  printGridJob(grid, settings, messages_, pdfFolder_);
}

void QtWindowPrinter::print(const QString& caption, const std::function<bool(QPrinter&)>& paint) {
  // The hourglass while the pages are made; gone before any message.
  auto paintBusy = [&paint](QPrinter& printer) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool painted = paint(printer);
    QApplication::restoreOverrideCursor();
    return painted;
  };
  QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (!defaultPrinter.isNull()) {
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(caption);
    paintBusy(printer);  // printing errors are the platform's to report
    return;
  }

  QDir().mkpath(pdfFolder_);
  QString path = QDir(pdfFolder_).filePath(pdfFileName(caption, QDateTime::currentDateTime()));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setDocName(caption);
  if (paintBusy(printer)) {
    messages_.ShowInformation(qs(captions::kSavedAsPdf) + QDir::toNativeSeparators(path));
  } else {
    messages_.ShowWarning(qs(captions::kPdfNotSaved) + QDir::toNativeSeparators(path));
  }
}

}  // namespace tavi::gui

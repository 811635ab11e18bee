#include "gui/platform/window_printer.h"

#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>

#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

// The image scaled to fit the printable page, keeping its proportions, at the top left.
bool paintPage(QPrinter& printer, const QImage& image) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QRect page = painter.viewport();
  QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawImage(QRect(page.topLeft(), size), image);
  return painter.end();
}

}  // namespace

QImage windowImage(QWidget& window, const QList<QWidget*>& buttons) {
  for (QWidget* button : buttons) button->hide();
  QImage image = window.grab().toImage();
  for (QWidget* button : buttons) button->show();
  return image;
}

QtWindowPrinter::QtWindowPrinter(MessageBoxes& messages, QString pdfFolder)
    : messages_(messages), pdfFolder_(std::move(pdfFolder)) {}

QString QtWindowPrinter::documentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void QtWindowPrinter::PrintWindow(QWidget& window, const QList<QWidget*>& buttons) {
  QImage image = windowImage(window, buttons);
  QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (!defaultPrinter.isNull()) {
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    paintPage(printer, image);  // printing errors are the platform's to report
    return;
  }

  QDir().mkpath(pdfFolder_);
  QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
  QString name = QStringLiteral("%1_%2.pdf").arg(window.window()->objectName(), stamp);
  QString path = QDir(pdfFolder_).filePath(name);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  if (paintPage(printer, image)) {
    messages_.ShowInformation(qs(captions::kSavedAsPdf) + QDir::toNativeSeparators(path));
  } else {
    messages_.ShowWarning(qs(captions::kPdfNotSaved) + QDir::toNativeSeparators(path));
  }
}

}  // namespace tavi::gui

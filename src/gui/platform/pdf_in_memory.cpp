/*
 * Draws a printout as a PDF into a memory buffer, with the page layout and resolution of a
 * PDF-writing printer, then writes it to disk in one piece. Callers draw on pages(), then call
 * saveAs once.
 */
#include "gui/platform/pdf_in_memory.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>

#include "gui/platform/qt_text.h"

namespace tavi::gui {

PdfInMemory::PdfInMemory(const QString& title) {
  // The buffer is opened before the writer is made, so the writer has somewhere to write.
  buffer_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  // The page, margins and resolution a printer writing a PDF file would use.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  writer_->setResolution(printer.resolution());
  writer_->setPageLayout(printer.pageLayout());
  writer_->setTitle(title);
}

PdfInMemory::~PdfInMemory() = default;

QPagedPaintDevice& PdfInMemory::pages() { return *writer_; }

std::optional<WholeFileFailure> PdfInMemory::saveAs(const QString& path) {
  // Destroying the writer completes the PDF in the buffer; pages() cannot be used after this.
  writer_.reset();  // finishes the document
  const QByteArray& pdf = buffer_.data();
  // encodeName gives the path in the file system's encoding.
  return writeWholeFile(QFile::encodeName(path).toStdString(), std::string_view(pdf.constData(), pdf.size()));
}

QString pdfNotSavedText(std::string_view lead, WholeFileFailure failure, const QString& path) {
  // The path is shown with the platform's separators.
  return qs(lead) + qs(wholeFileFailureText(failure, utf8(QDir::toNativeSeparators(path))));
}

}  // namespace tavi::gui

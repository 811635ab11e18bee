#pragma once
// A printout saved as a PDF in place of a missing printer: drawn into memory on a page
// laid out as a PDF printer lays it out, then written whole, so that a full disk leaves
// the old file (or none) and is told, never a cut-off PDF.
#include <QBuffer>
#include <QString>
#include <memory>
#include <optional>

#include "core/platform/whole_file.h"

class QPagedPaintDevice;
class QPdfWriter;

namespace tavi::gui {

class PdfInMemory {
 public:
  explicit PdfInMemory(const QString& title);
  ~PdfInMemory();
  PdfInMemory(const PdfInMemory&) = delete;
  PdfInMemory& operator=(const PdfInMemory&) = delete;

  // The pages to draw on, until saveAs.
  QPagedPaintDevice& pages();

  // Ends the document and writes it at path, whole or not at all.
  std::optional<WholeFileFailure> saveAs(const QString& path);

 private:
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
};

// The message of a PDF that could not be saved: the lead text, then why.
QString pdfNotSavedText(std::string_view lead, WholeFileFailure failure, const QString& path);

}  // namespace tavi::gui

/*
 * Builds the report's PDF bytes from the drawn pages, naming the program as author and creator and
 * stamping the current local time. Japanese is set as the language only when pages came back, and
 * the bytes are then written through the whole-file writer.
 */
#include "report/report_pdf.h"

#include <QDateTime>
#include <QFile>

#include "core/report/report_model.h"
#include "core/settings/command_line_info.h"
#include "report/pdf_catalog.h"
#include "report/report_pages.h"
#include "resources/texts/messages.h"

namespace tavi::report {
namespace {

std::string programName() { return std::string(messages::kTitle); }

}  // namespace

QByteArray reportPdf(const Report& report) {
  const PdfInformation information{.author = programName(),
                                   .creator = programName() + " (tavi " + std::string(programVersion()) + ")",
                                   .creationDate = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString()};
  std::string pdf = reportPages(report, information);
  // An empty result from reportPages is passed through as is, so completeCatalog never runs on an
  // empty buffer.
  if (!pdf.empty()) completeCatalog(pdf, "ja");
  return QByteArray::fromStdString(pdf);
}

std::optional<WholeFileFailure> writeReportPdf(const Report& report, const QString& path) {
  const QByteArray pdf = reportPdf(report);
  return writeWholeFile(QFile::encodeName(path).toStdString(), std::string_view(pdf.constData(), pdf.size()));
}

}  // namespace tavi::report

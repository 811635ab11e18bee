#pragma once
// The report as a PDF: A4 with margins, the reading's date and the page number under each
// page, every text as text, the document's title, author (the program) and creation date
// in its information. Needs a QGuiApplication (fonts).
#include <QByteArray>
#include <QString>

namespace tavi::report {

struct Report;

QByteArray reportPdf(const Report& report);

// Writes the PDF whole or not at all; false when the file cannot be written.
bool writeReportPdf(const Report& report, const QString& path);

}  // namespace tavi::report

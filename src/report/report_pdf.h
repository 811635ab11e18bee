#pragma once
// The report as a PDF: A4 with margins, the reading's date and the page number under each
// page, every text as text, the document's title, author (the program) and creation date
// in its information. Needs a QGuiApplication (fonts).
#include <QByteArray>
#include <QString>
#include <optional>

#include "core/platform/whole_file.h"

namespace tavi::report {

struct Report;

QByteArray reportPdf(const Report& report);

// Writes the PDF whole or not at all: nullopt once it is in place, otherwise why not
// (the file that was there stays as it was).
std::optional<WholeFileFailure> writeReportPdf(const Report& report, const QString& path);

}  // namespace tavi::report

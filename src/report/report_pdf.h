#pragma once
// The report as a PDF (report_pages.h sets and draws it): tagged for reading in order, its
// sections as the outline, its language Japanese, the document's title, author (the
// program), creator and creation date in its information.
#include <QByteArray>
#include <QString>
#include <optional>

#include "core/platform/whole_file.h"

namespace tavi::report {

struct Report;

// Empty when cairo could not make it.
QByteArray reportPdf(const Report& report);

// Writes the PDF whole or not at all: nullopt once it is in place, otherwise why not
// (the file that was there stays as it was).
std::optional<WholeFileFailure> writeReportPdf(const Report& report, const QString& path);

}  // namespace tavi::report

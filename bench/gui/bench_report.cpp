// The report of a reading (鑑定書) as a PDF, as the summary window's "鑑定書" and
// `tavi-cli report` make it: the model built, typeset on A4 and written out.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/report/report_model.h"
#include "report/report_pdf.h"
#include "sample_readings.h"

namespace {

void BM_ReportToPdf(benchmark::State& state) {
  const tavi::Reading reading = tavi::test::longTextReading();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("鑑定書.pdf"));
  for (auto _ : state) {
    tavi::report::Report report = tavi::report::buildReport(reading, {2026, 12, 13});
    benchmark::DoNotOptimize(tavi::report::writeReportPdf(report, path));
  }
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

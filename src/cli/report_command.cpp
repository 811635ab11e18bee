/*
 * Reads one whole input and refuses it, as reading does, when it is too large or not JSON. The
 * reading itself comes from readingOf, and the report built from it is written as a PDF to
 * pdfPath. Every refusal or write failure is written to out as refusal JSON, while a written
 * report leaves out empty. startReportCommand supplies today's date, so runReportCommand can also
 * be run with a fixed date.
 */
#include "cli/report_command.h"

#include <QDate>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <variant>

#include "cli/json_input.h"
#include "cli/reading_command.h"
#include "cli/refusal.h"
#include "report/report_pdf.h"
#include "resources/texts/messages.h"
#include "resources/texts/report_texts.h"

namespace tavi::cli {
namespace {

// QDate::currentDate gives the date of the system clock in local time.
report::CalendarDate today() {
  QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

}  // namespace

ExitStatus runReportCommand(std::istream& in, std::ostream& out, const DataFolders& folders, const std::string& pdfPath,
                            report::CalendarDate readingDate) {
  BoundedInput text = readWholeInput(in);
  if (text.state == BoundedInput::State::TooLarge) return writeRefusal(out, refusal(messages::kReadingInputTooLarge));
  std::optional<Json> input = parseInput(text.text);
  if (!input) return writeRefusal(out, refusal(messages::kReadingInputNotJson));
  // The year data folder comes from the given folders, as in runReadingCommand, so the same input
  // is refused in the same way by both commands.
  auto reading = readingOf(*input, currentYearDataFolder(folders));
  if (const auto* refused = std::get_if<Json>(&reading)) return writeRefusal(out, *refused);
  report::Report report = report::buildReport(std::get<Reading>(reading), readingDate);
  // A PDF that could not be written is refused with kReportNotWritten followed by the failure text
  // for pdfPath.
  if (auto failure = report::writeReportPdf(report, QString::fromStdString(pdfPath)))
    return writeRefusal(out, refusal(std::string(texts::kReportNotWritten) + wholeFileFailureText(*failure, pdfPath)));
  return kSuccess;
}

ExitStatus startReportCommand(std::istream& in, std::ostream& out, const DataFolders& folders,
                              const std::string& pdfPath) {
  return runReportCommand(in, out, folders, pdfPath, today());
}

}  // namespace tavi::cli

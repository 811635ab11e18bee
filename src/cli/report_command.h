#pragma once
// `tavi-cli report --pdf FILE`: the 鑑定書 of one reading, typeset as a PDF. This command
// alone needs Qt (offscreen, for the fonts), so it is a library of its own.
#include <iosfwd>
#include <string>

#include "cli/exit_status.h"
#include "core/platform/data_folders.h"
#include "core/report/report_model.h"

namespace tavi::cli {

// Reads one input object (the JSON of `tavi-cli reading`) and writes the report of its
// reading, dated readingDate, to pdfPath. An input `tavi-cli reading` refuses is refused with
// the same output; a file that cannot be written is reported in that form too.
// Returns kSuccess when the report was written, kRefused otherwise. Needs a QGuiApplication.
ExitStatus runReportCommand(std::istream& in, std::ostream& out, const DataFolders& folders, const std::string& pdfPath,
                            report::CalendarDate readingDate);

// The command as the tool runs it: the report dated today.
ExitStatus startReportCommand(std::istream& in, std::ostream& out, const DataFolders& folders,
                              const std::string& pdfPath);

}  // namespace tavi::cli

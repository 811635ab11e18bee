/*
 * Runs the chart command. It takes the data folders and the date and time options, and refuses a
 * call that lacks year, month or day or has words left over. It then passes the texts through the
 * same entry checks the windows use and loads the chart from the current year's data. A refusal
 * from the checks or from the year data is written as a JSON object on out, and a success writes
 * the day record as indented JSON.
 */
#include "cli/chart_command.h"

#include <ostream>
#include <variant>

#include "cli/chart_json.h"
#include "cli/json_output.h"
#include "cli/refusal.h"
#include "cli/usage_text.h"
#include "core/chart/chart_record.h"
#include "core/chart/year_data_error.h"
#include "core/chart/year_data_folder.h"
#include "core/entry/entry_check.h"
#include "core/entry/eras.h"

namespace tavi::cli {
namespace {

// A refused day, told with the message first: {"error": {"message": ..., "field": ...}}.
ExitStatus refuse(std::ostream& out, std::string_view message, std::string_view field = {}) {
  Json error = {{"message", message}};
  if (!field.empty()) error["field"] = field;
  return writeRefusal(out, {{"error", error}});
}

}  // namespace

ExitStatus runChartCommand(Arguments& args, std::ostream& out, std::ostream& err) {
  DataFolders folders = args.takeDataFolders();
  // All options are taken before rest() is checked, so any word still left counts as unexpected,
  // including an option given without its value.
  auto year = args.takeOption("--year"), month = args.takeOption("--month"), day = args.takeOption("--day");
  auto hour = args.takeOption("--hour"), minute = args.takeOption("--minute");
  if (!year || !month || !day || !args.rest().empty()) {
    err << commandUsage("chart");
    return kUsageError;
  }

  // The date and time pass the checks of the entry windows, in the Western calendar.
  EntryTexts texts;
  texts.year = *year;
  texts.month = *month;
  texts.day = *day;
  // Hour and minute default to "0", so a day given without a time is charted at midnight.
  texts.hour = hour.value_or("0");
  texts.minute = minute.value_or("0");
  // The chart command has no option for these two fields, so they get "1" to give the entry checks
  // a value for them.
  texts.workSuccess = texts.looks = "1";
  EntryOptions options;
  options.era = kEras.front().name;
  auto taken = takeEntry(texts, options);
  if (auto* refused = std::get_if<EntryRefusal>(&taken))
    return refuse(out, refused->message, entryFieldName(refused->field));

  ChartRecord chart;
  try {
    // The entry checks accepted the day, so the variant holds a PersonEntry here. A YearDataError
    // from loading becomes a refusal that has its message and no field.
    chart = loadPersonChart(currentYearDataFolder(folders), std::get<PersonEntry>(taken));
  } catch (const YearDataError& e) {
    return refuse(out, e.what());
  }
  // false selects the indented form, not one line.
  writeOutput(out, dayRecordJson(chart), false);
  return kSuccess;
}

}  // namespace tavi::cli

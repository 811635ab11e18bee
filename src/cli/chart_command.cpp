#include "cli/chart_command.h"

#include <ostream>
#include <variant>

#include "cli/chart_json.h"
#include "core/chart/chart_record.h"
#include "core/chart/year_data_error.h"
#include "core/entry/entry_check.h"
#include "core/entry/eras.h"
#include "core/chart/year_data_folder.h"

namespace tavi::cli {
namespace {

int refuse(std::ostream& out, const std::string& message, std::string_view field = {}) {
  Json error = {{"message", message}};
  if (!field.empty()) error["field"] = field;
  out << Json{{"error", error}}.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
  return 2;
}

}  // namespace

int runChartCommand(Arguments& args, std::ostream& out, std::ostream& err) {
  DataFolders folders = args.takeDataFolders();
  auto year = args.takeOption("--year"), month = args.takeOption("--month"), day = args.takeOption("--day");
  auto hour = args.takeOption("--hour"), minute = args.takeOption("--minute");
  if (!year || !month || !day || !args.rest().empty()) {
    err << "usage: tavi-cli chart --year Y --month M --day D [--hour H --minute MI] [--program-folder DIR]\n";
    return 1;
  }

  // The date and time pass the checks of the entry windows, in the Western calendar.
  EntryTexts texts;
  texts.year = *year;
  texts.month = *month;
  texts.day = *day;
  texts.hour = hour.value_or("0");
  texts.minute = minute.value_or("0");
  texts.workSuccess = texts.looks = "1";
  EntryOptions options;
  options.era = kEras.front().name;
  auto taken = takeEntry(texts, options);
  if (auto* refused = std::get_if<EntryRefusal>(&taken))
    return refuse(out, refused->message, entryFieldName(refused->field));

  ChartRecord chart;
  try {
    chart = loadPersonChart(currentYearDataFolder(folders), std::get<PersonEntry>(taken));
  } catch (const YearDataError& e) {
    return refuse(out, e.what());
  }
  out << dayRecordJson(chart).dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
  return 0;
}

}  // namespace tavi::cli

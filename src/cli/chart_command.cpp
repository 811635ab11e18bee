#include "cli/chart_command.h"

#include <ostream>

#include "cli/chart_json.h"
#include "core/chart/chart_record.h"
#include "core/chart/year_data_error.h"
#include "core/platform/decimal_text.h"
#include "core/shell/program_settings.h"
#include "core/shell/reading_state.h"

namespace tavi::cli {

int runChartCommand(Arguments& args, std::ostream& out, std::ostream& err) {
  DataFolders folders = args.takeDataFolders();
  auto number = [&](std::string_view name, bool required) -> std::optional<int16_t> {
    auto text = args.takeOption(name);
    if (!text) return required ? std::nullopt : std::optional<int16_t>(0);
    return parseInt16(*text);
  };
  auto year = number("--year", true), month = number("--month", true), day = number("--day", true);
  auto hour = number("--hour", false), minute = number("--minute", false);
  if (!year || !month || !day || !hour || !minute || !args.rest().empty()) {
    err << "usage: tavi-cli chart --year Y --month M --day D [--hour H --minute MI] [--program-folder DIR]\n";
    return 1;
  }

  ReadingState state;
  state.manualPaths = readManualPaths(folders.program);
  PersonEntry person;
  person.birthYear = *year;
  person.birthMonth = *month;
  person.birthDay = *day;
  person.birthHour = *hour;
  person.birthMinute = *minute;
  try {
    loadPersonChart(state, yearDataLookupFolder(folders, state.manualPaths), person, state.chart1);
  } catch (const YearDataError& e) {
    out << Json{{"error", {{"message", e.what()}}}}.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    return 2;
  }
  out << dayRecordJson(state.chart1).dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
  return 0;
}

}  // namespace tavi::cli

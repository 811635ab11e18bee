#include "year_data_fixture.h"

#include <filesystem>
#include <fstream>

#include "core/platform/cp932.h"

namespace tavi::testing {
namespace {

std::string quoted(const std::string& utf8) { return "\"" + toCp932(utf8).value() + "\""; }

std::string record(int year, int month, int day) {
  std::vector<std::string> items = {std::to_string(year), std::to_string(month), std::to_string(day)};
  for (const char* text : {"1A", "1B", "1H", "", "9A", "", "", ""}) items.push_back(quoted(text));
  for (int i = 0; i < 96; ++i) items.push_back(quoted(""));
  for (int i = 0; i < 3; ++i) items.push_back(quoted(""));
  for (const char* item : {"\"3\"", "20", "15", "30", "\"D\"", "0", "\"Z5\"", "\"8\"", "4", "5", "\"\"", "0", "0"})
    items.push_back(item);
  for (const char* text : {"子", "", "牡羊"}) items.push_back(quoted(text));
  for (int i = 0; i < 16; ++i) items.push_back("0");
  for (int i = 0; i < 3; ++i) items.push_back(quoted(""));
  for (const char* text : {"甲", "", "C", "", "", ""}) items.push_back(quoted(text));
  for (int i = 0; i < 9; ++i) items.push_back("0");
  std::string line;
  for (const std::string& item : items) line += (line.empty() ? "" : ",") + item;
  return line + "\r\n";
}

}  // namespace

void writeYearDataFile(const std::string& programFolder, int year, const std::vector<std::pair<int, int>>& days) {
  std::filesystem::create_directories(programFolder + "/Data");
  std::ofstream out(programFolder + "/Data/D" + std::to_string(year) + ".BA", std::ios::binary);
  for (auto [month, day] : days) out << record(year, month, day);
}

}  // namespace tavi::testing

#include "cli/store_command.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>

#include "cli/store_person_input.h"
#include "core/chart/year_data_error.h"
#include "core/shell/program_settings.h"
#include "core/shell/reading_state.h"
#include "core/store/data_creation.h"
#include "core/store/dbase.h"
#include "core/store/store_chart_rows.h"
#include "core/store/store_creation.h"
#include "core/store/store_path.h"
#include "resources/texts/messages.h"
#include "resources/texts/store_list_texts.h"
#include "resources/texts/store_messages.h"

namespace tavi::cli {
namespace {

constexpr int kRefused = 2;

constexpr const char* kUsage =
    "usage: tavi-cli store init [--program-folder DIR]\n"
    "       tavi-cli store list INITIAL [--json] [--program-folder DIR]\n"
    "       tavi-cli store add INITIAL [--program-folder DIR]   (the person as JSON on standard input)\n"
    "       tavi-cli store delete INITIAL NUM [--program-folder DIR]\n";

struct Arguments {
  std::vector<std::string> words;  // the subcommand and its operands
  std::string programFolder;
  bool json = false;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string executableFolder() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().string();
}

Arguments parseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--program-folder") {
      if (++i == args.size()) throw UsageError("--program-folder needs a folder");
      parsed.programFolder = args[i];
    } else if (args[i] == "--json") {
      parsed.json = true;
    } else {
      parsed.words.push_back(args[i]);
    }
  }
  if (parsed.words.empty()) throw UsageError("a subcommand is needed");
  if (parsed.json && parsed.words[0] != "list") throw UsageError("--json belongs to list");
  if (parsed.programFolder.empty()) parsed.programFolder = executableFolder();
  return parsed;
}

void expectOperands(const Arguments& a, std::size_t count) {
  if (a.words.size() != count + 1) throw UsageError("wrong number of operands for " + a.words[0]);
}

// The store as the program opens it at start-up: a failure there is reported by
// the first operation.
void openStore(DBase& store, const std::string& programFolder) {
  try {
    store.DataFileOpen(programFolder, readManualPaths(programFolder));
  } catch (const StoreError&) {
  }
}

int init(const Arguments& a, std::ostream& out) {
  expectOperands(a, 0);
  std::string path = storeDatabasePath(a.programFolder, readManualPaths(a.programFolder));
  try {
    createEmptyStore(path);
  } catch (const StoreError& e) {
    if (e.kind() != StoreError::Kind::AlreadyExists) throw;
    out << e.what() << "\n";
    return 0;
  }
  out << "created " << path << "\n";
  return 0;
}

void printTable(const StoredList& list, std::ostream& out) {
  auto line = [&out](const auto& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) out << (i ? "\t" : "") << cells[i];
    out << "\n";
  };
  line(texts::kListColumnHeadings);
  for (std::size_t i = 0; i < list.size(); ++i) line(list[i]);
}

void printJson(const StoredList& list, std::ostream& out) {
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (std::size_t r = 0; r < list.size(); ++r) {
    nlohmann::ordered_json object;
    for (std::size_t i = 0; i < kStoreColumnCount; ++i)
      object[std::string(kStoreColumnNames[i])] = std::string(list.cell(r, i));
    records.push_back(std::move(object));
  }
  out << records.dump(2) << "\n";
}

int list(const Arguments& a, std::ostream& out) {
  expectOperands(a, 1);
  DBase store;
  openStore(store, a.programFolder);
  StoredList records = store.DataListSet(a.words[1]);
  a.json ? printJson(records, out) : printTable(records, out);
  return 0;
}

const char* boxName(EntryBox box) {
  switch (box) {
    case EntryBox::Year: return "year";
    case EntryBox::Month: return "month";
    case EntryBox::Day: return "day";
    case EntryBox::Hour: return "hour";
    case EntryBox::Minute: return "minute";
    case EntryBox::WorkSuccess: return "workSuccess";
    case EntryBox::Looks: return "looks";
  }
  return "";
}

int add(const Arguments& a, std::istream& in, std::ostream& out, std::ostream& err) {
  expectOperands(a, 1);
  TypedPerson typed = readTypedPerson(in);
  ReadingState state;
  state.manualPaths = readManualPaths(a.programFolder);
  DBase store;
  openStore(store, a.programFolder);
  StoreChartRows rows(store);
  RegisterOutcome outcome = registerPerson(state, a.programFolder, rows, typed.entry, typed.eraOffset, a.words[1]);
  switch (outcome.kind) {
    case RegisterOutcome::Kind::InvalidData:
      err << messages::kInvalidData << " (" << boxName(outcome.box) << ")\n";
      return kRefused;
    case RegisterOutcome::Kind::InvalidInitial:
      err << messages::kInvalidInitial << "\n";
      return kRefused;
    case RegisterOutcome::Kind::Stored:
      break;
  }
  out << "added " << state.currentInitial << " " << rows.lastNum() << "\n";
  return 0;
}

int remove(const Arguments& a, std::ostream& out) {
  expectOperands(a, 2);
  const std::string& word = a.words[2];
  int32_t num = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), num);
  if (ec != std::errc() || end != word.data() + word.size() || num < 1)
    throw UsageError("NUM must be a row number of 1 or more");
  DBase store;
  openStore(store, a.programFolder);
  bool deleted = store.DataRecordDelete(a.words[1], num);
  out << (deleted ? "deleted " : "no record ") << a.words[1] << " " << num << "\n";
  return 0;
}

}  // namespace

int runStoreCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  try {
    Arguments a = parseArguments(args);
    const std::string& command = a.words[0];
    if (command == "init") return init(a, out);
    if (command == "list") return list(a, out);
    if (command == "add") return add(a, in, out, err);
    if (command == "delete") return remove(a, out);
    throw UsageError("unknown subcommand " + command);
  } catch (const UsageError& e) {
    err << "tavi-cli store: " << e.what() << "\n" << kUsage;
  } catch (const PersonInputError& e) {
    err << "tavi-cli store add: " << e.what() << "\n";
  } catch (const StoreError& e) {
    err << e.what() << "\n";
  } catch (const YearDataError& e) {
    err << e.what() << "\n";
  }
  return kRefused;
}

}  // namespace tavi::cli
